#pragma once

#include <QString>

namespace orv {

// The filter of the dialogs that open a picture for a panel or the end labels.
inline QString pictureFilesFilter()
{
    return QStringLiteral(
        "PictureFiles "
        "(*.bmp;*.jpg;*.rle;*.wmf;*.emf;*.gif;*.ovp;*.ico)|*.bmp;*.jpg;*.rle;*.wmf;*.emf;*.gif;*.ovp;*.ico|"
        "Bitmap Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg|RLE Files (*.rle)|*.rle|WMF Files (*.wmf)|*.wmf|"
        "EMF Files (*.emf)|*.emf|GIF Files (*.gif)|*.gif|OVP Files (*.ovp)|*.ovp|Icon Files (*.ico)|*.ico|");
}

} // namespace orv
