#ifndef Image_AlienPixMap_HeaderFile
#define Image_AlienPixMap_HeaderFile

#include <Image_PixMap.hxx>
#include <TCollection_AsciiString.hxx>

#include <iosfwd>
#include <vector>

//! An image read from or written to a picture file: PNG, JPEG and Windows
//! BMP. The reader recognises the format by the file's first bytes, the
//! writer by the extension of the file name. Decoded images are top-down
//! (IsTopDownDefault()).
//!
//! Failures are reported to Message::DefaultMessenger() with gravity Fail
//! and give false with an empty image; a damaged or truncated file never
//! crashes, and no image larger than Image_AlienPixMap::MaxPixelCount()
//! pixels (or than its file can hold) is allocated.
class Image_AlienPixMap : public Image_PixMap
{
public:
  //! Row order of decoded images: true, the top row comes first.
  static bool IsTopDownDefault() { return true; }

  //! Largest image a decoder accepts, in pixels.
  static Standard_Size MaxPixelCount();

  Image_AlienPixMap();
  ~Image_AlienPixMap() override;

  //! Reads the picture file theFileName (UTF-8 path).
  bool Load(const TCollection_AsciiString& theFileName);

  //! Reads a picture from the rest of theStream; theFileName names it in messages.
  bool Load(std::istream& theStream, const TCollection_AsciiString& theFileName);

  //! Decodes the picture file held in theData (theLength bytes); theFileName
  //! names it in messages.
  virtual bool Load(const Standard_Byte* theData, const Standard_Size theLength,
                    const TCollection_AsciiString& theFileName);

  //! Writes the image to theFileName in the format of its extension (png,
  //! jpg / jpeg / jpe, bmp; case does not matter). JPEG drops the alpha
  //! channel; float images are clamped to 8 bits.
  bool Save(const TCollection_AsciiString& theFileName);

  //! Writes the image to theStream in the format of theExtension ("png",
  //! "jpg", "bmp" ... with or without a leading dot).
  bool Save(std::ostream& theStream, const TCollection_AsciiString& theExtension);

  //! JPEG quality of Save, 1 to 100 (90 by default).
  int JpegQuality() const { return myJpegQuality; }
  void SetJpegQuality(const int theQuality) { myJpegQuality = theQuality < 1 ? 1 : (theQuality > 100 ? 100 : theQuality); }

  QRV_DEFINE_RTTI(Image_AlienPixMap, Image_PixMap)

private:
  //! Encodes the image in the format of theExtension; false with a message.
  bool encode(const TCollection_AsciiString& theExtension, const TCollection_AsciiString& theName,
              std::vector<Standard_Byte>& theFile);

private:
  int myJpegQuality;
};

#endif
