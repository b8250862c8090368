#ifndef MeshData_AlienPixMapQt_HeaderFile
#define MeshData_AlienPixMapQt_HeaderFile

#include <Image_PixMap.hxx>
#include <TCollection_AsciiString.hxx>

#include <QImage>
#include <QString>

//! A kernel pixmap whose pixels are owned by a QImage: Qt's codecs and
//! resources serve the kernel without copying pixels. The wrapped rows run
//! top to bottom. Only the Qt formats RGB32, ARGB32, Alpha8 and Grayscale8
//! are wrapped (as BGR32, BGRA, Alpha and Gray).
class MeshData_AlienPixMapQt : public Image_PixMap
{
public:
  //! Swaps red and blue of BGR orders to RGB orders, the 24-bit and float
  //! ones included (a BMP decodes to 24-bit BGR, which drivers taking only
  //! RGB orders would refuse); other formats stay.
  static void ToRGB(Image_PixMap& theImage);
  //! Swaps red and blue of RGB orders to BGR orders; other formats stay.
  static void ToBGR(Image_PixMap& theImage);
  //! Reverses the row order in memory; false for an image without pixels.
  static bool FlipY(Image_PixMap& theImage);

  MeshData_AlienPixMapQt();
  ~MeshData_AlienPixMapQt() override;

  //! Releases the pixels and the QImage.
  void Clear() override;

  //! A blank image for writing, for the 32-bit colour formats only. Its
  //! format is BGRA whatever was asked (Qt's 32-bit byte order) and its row
  //! size Qt's; theSizeRowBytes is not used.
  bool InitTrash(const Image_Format theFormat, const Standard_Size theSizeX, const Standard_Size theSizeY,
                 const Standard_Size theSizeRowBytes = 0) override;

  //! Decodes theSize bytes at theData, or the file thePath (UTF-8) when
  //! theData is null. False, with an empty image, when Qt cannot decode it
  //! or decodes it into a format that is not wrapped.
  bool Load(const unsigned char* theData, const Standard_Size theSize, const TCollection_AsciiString& thePath);

  //! Reads a Qt resource; "qrc:///" is read as ":/".
  bool LoadQtResource(const QString& thePath);

  //! Takes theImage's pixels, converted to ARGB32 (with alpha) or RGB32
  //! first when its format is not wrapped; false for a null image.
  bool Adopt(QImage theImage);

  //! The QImage owning the pixels (null when empty).
  const QImage& QtImage() const { return myQImage; }

  QRV_DEFINE_RTTI(MeshData_AlienPixMapQt, Image_PixMap)

private:
  //! Wraps theImage's pixels as theFormat (UNKNOWN: the format matching
  //! Qt's) and keeps theImage; false for a Qt format that is not wrapped.
  bool wrap(QImage& theImage, const Image_Format theFormat);

private:
  QImage myQImage;
};

#endif
