// The kinds of picture file that Tavu knows.
#pragma once

#include <QStringList>

#include <array>

namespace tavu {

enum class PictureType { Other, Jpeg, Bitmap, Gif };

inline constexpr std::array kPictureTypes{PictureType::Jpeg, PictureType::Bitmap, PictureType::Gif};

// By the path's extension, in any case.
PictureType PictureTypeOf(const QString& path);

// With their dots, in lower case: of one type, or of all.
QStringList PictureExtensions(PictureType type);
QStringList PictureExtensions();

// "JPG", "BMP", "GIF": the type's key in our files.
QString TypeKey(PictureType type);
// "JPEG", "BITMAP", "GIF": the type as the user reads it.
QString TypeName(PictureType type);

// The names of a folder's pictures, in the order in which they are shown.
QStringList ListPictures(const QString& folder);
// For work folders. Other files stay.
void DeletePictures(const QString& folder);

}  // namespace tavu
