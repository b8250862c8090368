#ifndef Image_Texture_HeaderFile
#define Image_Texture_HeaderFile

#include <Image_PixMap.hxx>
#include <TCollection_AsciiString.hxx>

#include <cstdint>
#include <iosfwd>
#include <vector>

//! A reference to an encoded picture, decoded only on demand: a whole file,
//! a byte range inside a larger file (such as an image embedded in a glTF
//! binary), or a memory buffer.
//!
//! Each texture has an identifier string: for a file it follows from the
//! path (and the byte range), for a buffer it is given by the creator. Two
//! textures with the same identifier stand for the same picture, which is
//! what HashCode() and IsEqual() compare.
class Image_Texture : public Standard_Transient
{
public:
  //! A texture of the whole file theFileName.
  Image_Texture(const TCollection_AsciiString& theFileName);

  //! A texture of theLength bytes at theOffset inside theFileName.
  Image_Texture(const TCollection_AsciiString& theFileName,
                const int64_t theOffset, const int64_t theLength);

  //! A texture of the picture file held in theBuffer, identified by
  //! theId (a unique identifier is made up when it is empty).
  Image_Texture(const quorvane::handle<NCollection_Buffer>& theBuffer,
                const TCollection_AsciiString& theId);

  ~Image_Texture() override;

  //! The identifier of the picture.
  const TCollection_AsciiString& TextureId() const { return myTextureId; }

  //! The image file; empty for a buffer.
  const TCollection_AsciiString& FilePath() const { return myImagePath; }

  //! Offset of the picture inside FilePath(); -1 when it is the whole file.
  int64_t FileOffset() const { return myOffset; }

  //! Length of the picture inside FilePath(); -1 when it is the whole file.
  int64_t FileLength() const { return myLength; }

  //! The buffer holding the picture; null for a file.
  const quorvane::handle<NCollection_Buffer>& DataBuffer() const { return myBuffer; }

  //! The format guessed from the first bytes of the picture: "png", "jpg",
  //! "bmp", "gif", "tiff", "webp", "dds", "exr", "hdr", "ktx", or an empty
  //! string when the data cannot be read or are of no known format.
  TCollection_AsciiString ProbeImageFileFormat() const;

  //! The MIME type of ProbeImageFileFormat() ("image/png" ...); empty when unknown.
  TCollection_AsciiString MimeType() const;

  //! Decodes the picture through loadImageBuffer(), loadImageOffset() or
  //! loadImageFile(), whichever matches the source; null on failure.
  quorvane::handle<Image_PixMap> ReadImage() const;

  //! Copies the encoded picture, unchanged, into theFile. False, with a
  //! message, when the source cannot be read or the file written.
  bool WriteImage(const TCollection_AsciiString& theFile);

  //! Copies the encoded picture into theStream; theFile names the target in messages.
  bool WriteImage(std::ostream& theStream, const TCollection_AsciiString& theFile);

  //! Hasher of texture handles by identifier (a null handle hashes to 1).
  static Standard_Integer HashCode(const quorvane::handle<Image_Texture>& theTexture,
                                   const Standard_Integer theUpperBound);

  //! Same identifier, or both null.
  static Standard_Boolean IsEqual(const quorvane::handle<Image_Texture>& theTexture1,
                                  const quorvane::handle<Image_Texture>& theTexture2);

  QRV_DEFINE_RTTI(Image_Texture, Standard_Transient)

protected:
  //! Decodes the picture held in theData (theId names it in messages).
  virtual quorvane::handle<Image_PixMap> loadImageBuffer(const quorvane::handle<NCollection_Buffer>& theData,
                                                         const TCollection_AsciiString& theId) const;

  //! Decodes theLength bytes at theOffset inside thePath.
  virtual quorvane::handle<Image_PixMap> loadImageOffset(const TCollection_AsciiString& thePath,
                                                         int64_t theOffset, int64_t theLength) const;

  //! Decodes the whole file thePath.
  virtual quorvane::handle<Image_PixMap> loadImageFile(const TCollection_AsciiString& thePath) const;

private:
  //! Reads the encoded picture, or only its first theMaxBytes bytes when
  //! theMaxBytes is not 0, into theData; false (with a message when
  //! theToReport is set) when it cannot be read.
  bool readEncoded(std::vector<Standard_Byte>& theData, const Standard_Size theMaxBytes,
                   const bool theToReport) const;

protected:
  TCollection_AsciiString myTextureId;
  TCollection_AsciiString myImagePath;
  quorvane::handle<NCollection_Buffer> myBuffer;
  int64_t myOffset;
  int64_t myLength;
};

#endif
