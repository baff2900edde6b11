#include "common/MainWindowNeighbours.h"
#include "common/ui/frmSPPRespnces.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/frmMultiLinepic.h"
#include "fonts/ui/frmfntBook.h"
#include "paint/ui/frmGradfrm.h"
#include "paint/ui/frmPaintFilters.h"
#include "paint/ui/picScroll.h"
#include "printing/PreviewLayouts.h"
#include "printing/ui/DesignPrintHost.h"
#include "printing/ui/frmCodePrint.h"
#include "printing/ui/frmpreview.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/frmAsofileform.h"
#include "projects/ui/frmCDdrives.h"
#include "projects/ui/frmCaseProjects.h"
#include "projects/ui/frmSaveOpt.h"
#include "shell/ui/DesignerTools.h"
#include "shell/ui/ReservedMenuItems.h"
#include "shell/ui/frmADRM.h"
#include "shell/ui/frmContact.h"
#include "shell/ui/frmQuillon.h"
#include "shell/ui/frmSplashqln.h"
#include "shell/ui/frmTip.h"
#include "shell/ui/frmWinNTAtempt.h"
#include "shell/ui/frmaboutbox2.h"
#include "support/PlatformFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <functional>
#include <set>

namespace orv::test {
namespace {

// The main window's neighbours, answered as quietly as possible.
class QuietNeighbours : public MainWindowNeighbours {
  public:
    bool OpenProjectOrTemplate(const QString &, bool) override { return true; }
    int showSaveOpt() override { return DontSave; }
    void showPictureViewer(const QString &) override {}
    void asPrtunld() override {}
    void showPrintPreview(int) override {}
    void RegisterAtStartup() override {}
    void showTipOfTheDay() override {}
};

// The text a control shows: a button's mnemonic marks are not drawn.
QString shownButtonText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Where a control's text may go, and how wide the text is, in the control's
// own pixels; empty when the control shows no measurable text.
struct TextPlace {
    QRect room;
    int width = 0;
    int height = 0;
    int inkTop = 0; // the glyphs' own top and height within the line, where covering shows
    int inkHeight = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

std::optional<TextPlace> labelText(const QLabel *label)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty() || label->wordWrap() ||
        (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)))
        return {};
    const QFontMetrics metrics(label->font());
    QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        const Qt::Alignment side = label->alignment() & Qt::AlignHorizontal_Mask;
        room.adjust(side & Qt::AlignLeft ? indent : 0, 0, side & Qt::AlignRight ? -indent : 0, 0);
    }
    return TextPlace{room,
                     widestLine(metrics, text),
                     metrics.height() * int(text.count(u'\n') + 1),
                     metrics.ascent() + metrics.tightBoundingRect(text).top(),
                     metrics.tightBoundingRect(text).height(),
                     label->alignment()};
}

std::optional<TextPlace> buttonText(const QAbstractButton *button)
{
    const QString text = shownButtonText(button->text());
    if (text.trimmed().isEmpty())
        return {};
    if (const auto *tool = qobject_cast<const QToolButton *>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle *style = button->style();
    const QFontMetrics metrics(button->font());
    const int width = widestLine(metrics, text);
    const int height = metrics.height();
    const QRect ink = metrics.tightBoundingRect(text);
    const int inkTop = metrics.ascent() + ink.top();
    if (qobject_cast<const QCheckBox *>(button))
        return TextPlace{style->subElementRect(QStyle::SE_CheckBoxContents, &option, button), width, height, inkTop,
                         ink.height()};
    if (qobject_cast<const QRadioButton *>(button))
        return TextPlace{style->subElementRect(QStyle::SE_RadioButtonContents, &option, button), width, height, inkTop,
                         ink.height()};
    // A push button's text keeps the style's margin from the frame.
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return TextPlace{contents.adjusted(margin, 0, -margin, 0), width, height, inkTop, ink.height(), Qt::AlignCenter};
}

std::optional<TextPlace> shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelText(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonText(button);
    return {};
}

// Where the text stands inside its control, by its alignment.
QRect textSpan(const TextPlace &place)
{
    const QRect &room = place.room;
    int left = room.left();
    if (place.alignment & Qt::AlignRight)
        left = room.right() + 1 - place.width;
    else if (place.alignment & Qt::AlignHCenter)
        left = room.left() + (room.width() - place.width) / 2;
    int top = room.top() + (room.height() - place.height) / 2;
    if (place.alignment & Qt::AlignTop)
        top = room.top();
    else if (place.alignment & Qt::AlignBottom)
        top = room.bottom() + 1 - place.height;
    return QRect(left, top, place.width, place.height);
}

// The text's glyphs: where another control covering it hides something.
QRect inkOf(const TextPlace &place)
{
    const QRect line = textSpan(place);
    return QRect(line.left(), line.top() + place.inkTop, line.width(), place.inkHeight);
}

// The part of a control that its window shows: its rectangle cut by every
// container it sits in.
QRect shownPart(const QWidget *control)
{
    QRect shown = control->rect();
    QPoint offset;
    for (const QWidget *w = control; !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

// Where a sibling covers what lies under it: a label without its own
// background only where its text is, anything else its whole rectangle.
QRect coveringPart(const QWidget *sibling)
{
    if (const auto *label = qobject_cast<const QLabel *>(sibling); label && !label->autoFillBackground()) {
        const auto place = labelText(label);
        return place ? inkOf(*place).translated(sibling->pos()) : QRect();
    }
    return sibling->geometry();
}

QString controlName(const QWidget *control)
{
    return control->objectName().isEmpty()
               ? QString::fromLatin1(control->metaObject()->className()).remove(QStringLiteral("orv::"))
               : control->objectName();
}

// Every control of the window whose text does not fit its control or what
// its containers show of it, and every text another control covers.
QStringList textFaults(const QWidget *window)
{
    QStringList faults;
    const QString windowName = QString::fromLatin1(window->metaObject()->className()).remove(QStringLiteral("orv::"));
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window) || control->isWindow())
            continue;
        const QRect shown = shownPart(control);
        const auto place = shownText(control);
        if (!place || shown.isEmpty())
            continue;
        const QRect span = textSpan(*place);
        const QString where = windowName + u'.' + controlName(control) + QStringLiteral(" \"") +
                              control->property("text").toString() + u'"';
        if (span.width() > place->room.width() || span.left() < shown.left() || span.right() > shown.right())
            faults << QStringLiteral("%1: text %2 px, room %3 px, shown %4 px")
                          .arg(where)
                          .arg(place->width)
                          .arg(place->room.width())
                          .arg(shown.width());
        // Siblings stacked above the control hide what they cover of its text.
        const QRect textArea = inkOf(*place).intersected(place->room).intersected(shown).translated(control->pos());
        const QObjectList &siblings = control->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
            if (sibling && sibling->isVisibleTo(window) && !sibling->isWindow() &&
                coveringPart(sibling).intersects(textArea))
                faults << QStringLiteral("%1: covered by %2").arg(where, controlName(sibling));
        }
    }
    return faults;
}

// Controls whose text is cut on purpose, each with its reason.
struct AllowedCut {
    const char *window;
    const char *control;
    const char *reason;
};
const AllowedCut kAllowedCuts[] = {
    {"frmQuillon", "cmdFake", "the open style panel lies over its header button, whose height keeps the panel's state"},
    {"frmpreview", "lblProcess", "a label the page picture covers once it is drawn; the window never shows it again"},
};

bool allowed(const QString &fault)
{
    for (const AllowedCut &cut : kAllowedCuts)
        if (fault.startsWith(QLatin1String(cut.window) + u'.' + QLatin1String(cut.control) + u' '))
            return true;
    return false;
}

class TextFitTest : public PlatformFixture {
  protected:
    TextFitTest()
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
        QDir().mkpath(programPath(QStringLiteral("CaseProjects"))); // the browser asks for it otherwise
    }
    ~TextFitTest() override { Forms::instance().discardAll(); }

    // Measures a window as the user sees it, once per window and state.
    void measure(QWidget *window, const char *state)
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (const QString &fault : textFaults(window))
            if (!allowed(fault))
                faults.insert(fault + QStringLiteral(" (%1)").arg(QLatin1String(state)));
    }

    std::set<QString> faults;
};

// Every window of the program, in each state that shows other controls, with
// the widest texts its controls take.
TEST_F(TextFitTest, EveryShownTextFitsItsControlAndNothingCoversIt)
{
    const auto preview = [](frmQuillon &w) {
        DesignPrintHost host(w);
        frmpreview::showModalPreview(host, 1, {});
    };
    const struct {
        const char *name;
        std::function<void(frmQuillon &)> open;
        std::function<void(QWidget *)> onModal = [](QWidget *) {};
    } windows[] = {
        {"main window", [](frmQuillon &) {}},
        {"line widths", [](frmQuillon &w) { w.designer->palette.showStripPage(StripPage::LineWidths); }},
        {"brush sizes", [](frmQuillon &w) { w.designer->palette.showStripPage(StripPage::BrushSizes); }},
        {"airbrush", [](frmQuillon &w) { w.designer->palette.showStripPage(StripPage::Airbrush); }},
        {"spray test", [](frmQuillon &w) { w.designer->palette.showStripPage(StripPage::SprayTest); }},
        {"icon dropper", [](frmQuillon &w) { w.designer->sidePanel.showIconDropper(); }},
        {"picture text, left",
         [](frmQuillon &w) {
             w.designer->pictureText.OpenPictureTextTool();
             w.designer->pictureText.cmdArrow_Click(0);
         }},
        {"picture text, right",
         [](frmQuillon &w) {
             w.designer->pictureText.OpenPictureTextTool();
             w.designer->pictureText.cmdArrow_Click(1);
         }},
        {"label styles, long font name",
         [](frmQuillon &w) {
             w.designer->endLabelView.OpenLabelStylePanel();
             w.Label3->setCaption(QStringLiteral("Noto Sans Canadian Aboriginal"));
         }},
        {"multiline text", [](frmQuillon &w) { frmMultiLinepic::showFor(w, &w); }},
        {"undo", [](frmQuillon &w) { w.designer->undo.mnuundoF_Click(1); }},
        {"gradient", [](frmQuillon &w) { frmGradfrm::showGradientWindow(w, &w); }},
        {"filters", [](frmQuillon &w) { frmPaintFilters::showFilterWindow(w, &w); }},
        {"zoom", [](frmQuillon &w) { picScroll::showZoomWindow(w, &w, {}); }},
        {"print codes", [](frmQuillon &w) { frmCodePrint::showCodes(&w); }},
        {"font book test", [](frmQuillon &w) { showFontBookTest(&w); }},
        {"preview", preview},
        {"preview margins, widest offsets", preview,
         [](QWidget *window) {
             auto *shown = static_cast<frmpreview *>(window);
             for (QSpinBox *offset : shown->updM)
                 offset->setValue(kOffsetMaximum);
             shown->mnuMargins_Click();
         }},
        {"picture viewer", [](frmQuillon &) { Forms::instance().show(new frmAsofileform()); }},
        {"projects", [](frmQuillon &w) { frmCaseProjects::showBrowser(w, w.projects->opening, &w); }},
        {"CD drives", [](frmQuillon &w) { frmCDdrives::chooseCdTemplatesFolder(&w); }},
        {"save prompt",
         [](frmQuillon &w) {
             frmSaveOpt::ask({[] { return 0; }, [] {}}, &w);
         }},
        {"invalid picture", [](frmQuillon &w) { frmSPPRespnces::ask(QStringLiteral("/gone.ico"), &w); }},
        {"popup groups", [](frmQuillon &) { frmADRM::ask(PopupGroupChoice{}); }},
        {"popup designer", [](frmQuillon &w) { showPopupDesigner(w); }},
        {"administrator", [](frmQuillon &) { frmWinNTAtempt::ask(1, 0); }},
        {"about", [](frmQuillon &w) { frmaboutbox2::showAbout(&w); }},
        {"tips", [](frmQuillon &w) { frmTip::showTips(&w); }},
        {"contact", [](frmQuillon &w) { frmContact::showContacts(&w); }},
        {"splash", [](frmQuillon &) { frmSplashqln::showSplash([] {}); }},
    };
    for (const auto &window : windows) {
        SCOPED_TRACE(window.name);
        QuietNeighbours neighbours;
        QPointer<frmQuillon> main = new frmQuillon(CommandLine{}, neighbours);
        main->Load();
        onModal([&](QWidget *modal) {
            modal->show();
            window.onModal(modal);
            measure(modal, window.name);
            modal->close();
        });
        window.open(*main);
        // The main window is measured in its own states, not under every other window.
        QWidgetList opened;
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->isVisible() && shown != main)
                opened << shown;
        for (QWidget *shown : opened.isEmpty() ? QWidgetList{main} : opened)
            measure(shown, window.name);
        Forms::instance().discardAll();
        delete main; // when the collection did not hold it
    }
    QStringList listed(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << listed.join(u'\n').toStdString();
}

} // namespace
} // namespace orv::test
