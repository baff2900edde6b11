/*
 * Checks that the designer's three typed-text boxes refuse a drag that carries a file but take one
 * that carries only plain text. The fixture builds the design controls on a small shown client,
 * then the end-label view, the picture-text tool and the multiline form over them. It opens the
 * picture-text tool and clears the dirty flag. Each Box pairs the widget a drop is sent to with a
 * way to read back what the box holds.
 */
#include "SentDrop.h"
#include "designer/EndLabelFormat.h"
#include "designer/PaintTools.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/EndLabelView.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/PictureTextTool.h"
#include "designer/ui/frmMultiLinepic.h"
#include "support/PlatformFixture.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QUrl>

#include <functional>
#include <memory>

namespace orv::test {
namespace {

// The designer's boxes that take typed text, each with the text it holds.
class TextBoxDropsTest : public PlatformFixture {
  protected:
    TextBoxDropsTest()
    {
        // The paint-tool state is shared, so it is reset here and in the destructor to keep tests
        // apart.
        paintToolState() = PaintToolState{};
        // The main client's size divided by 15, turning twips into pixels.
        client.resize(kMainClientWidth / 15, kMainClientHeight / 15);
        createDesignControls(c, &client);
        // The view must exist before the tool, which takes it by reference; its lambda reads tool
        // only when called, after tool is set.
        endLabels = std::make_unique<EndLabelView>(c, [this] { return tool->isOpen(); });
        tool = std::make_unique<PictureTextTool>(c, painting, *endLabels, PictureTextTool::Hooks{});
        multiline = std::make_unique<frmMultiLinepic>(c, &client);
        client.show();
        tool->OpenPictureTextTool();
        c.DirtyFlag = false;
    }
    ~TextBoxDropsTest() override { paintToolState() = PaintToolState{}; }

    struct Box {
        const char *name;
        QWidget *target; // where a drag over the box is delivered
        std::function<QString()> text;
    };
    std::vector<Box> boxes()
    {
        return {
            {"end-label title", c.txt[0], [this] { return c.endLabels->title(); }},
            {"picture text", tool->Text2, [this] { return tool->Text2->text(); }},
            {"multiline text", multiline->rtbText->viewport(), [this] { return multiline->rtbText->toPlainText(); }},
        };
    }

    QWidget client;
    DesignControls c;
    PaintingState painting;
    std::unique_ptr<EndLabelView> endLabels;
    std::unique_ptr<PictureTextTool> tool;
    std::unique_ptr<frmMultiLinepic> multiline;
};

TEST_F(TextBoxDropsTest, AFileFromTheFileManagerNeverLandsAsTextButPlainTextDoes)
{
    // A file manager's drag names the file by its address, as a URL and as
    // text both.
    QMimeData file;
    const QUrl address = QUrl::fromLocalFile(QStringLiteral("/home/user/Pictures/cover.png"));
    file.setUrls({address});
    file.setText(address.toString());
    QMimeData plain;
    plain.setText(QStringLiteral("Disc One"));

    for (const Box &box : boxes()) {
        // Cleared for each box so a change left by the previous box's plain-text drop is not
        // blamed on this file drop.
        c.DirtyFlag = false;
        const QString before = box.text();
        EXPECT_FALSE(sendDrop(box.target, file)) << box.name;
        EXPECT_EQ(box.text().toStdString(), before.toStdString()) << box.name;
        EXPECT_FALSE(c.DirtyFlag) << box.name;

        EXPECT_TRUE(sendDrop(box.target, plain)) << box.name;
        EXPECT_TRUE(box.text().contains(QStringLiteral("Disc One"))) << box.name;
    }
}

} // namespace
} // namespace orv::test
