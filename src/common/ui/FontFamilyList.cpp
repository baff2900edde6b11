/*
 * Two overloads share one body, one for list widgets and one for combo boxes.
 */
#include "common/ui/FontFamilyList.h"

#include "common/FontFamilies.h"

#include <QComboBox>
#include <QListWidget>

namespace orv {

void ListFontFamilies(QListWidget *list, int keep)
{
    if (keep == 0)
        list->clear();
    // Any nonzero keep appends after the items already there, so two calls without clearing list
    // each family twice.
    list->addItems(admittedFontFamilies());
}

void ListFontFamilies(QComboBox *list, int keep)
{
    if (keep == 0)
        list->clear();
    list->addItems(admittedFontFamilies());
}

} // namespace orv
