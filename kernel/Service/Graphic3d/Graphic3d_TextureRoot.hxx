#ifndef Graphic3d_TextureRoot_HeaderFile
#define Graphic3d_TextureRoot_HeaderFile

#include <Graphic3d_TextureParams.hxx>
#include <Graphic3d_TypeOfTexture.hxx>
#include <Image_PixMap.hxx>
#include <OSD_Path.hxx>
#include <TCollection_AsciiString.hxx>

//! Base of the textures a graphic driver uploads: an image given at
//! construction, or a picture file read when the driver asks for it
//! (GetImage()), plus the parameters of its use.
//!
//! GetId() names the texture in the driver's texture cache; each texture
//! object gets an identifier of its own, which a subclass may replace (the
//! protected myTexId) to share one upload among textures of one picture.
//! The driver uploads the image again whenever Revision() changes.
class Graphic3d_TextureRoot : public Standard_Transient
{
public:
  //! The folder of the textures that come with the application: the
  //! environment variable QRV_TEXTURES_FOLDER, or an empty string.
  static TCollection_AsciiString TexturesFolder();

  ~Graphic3d_TextureRoot() override;

  //! True when an image is available: a non-empty image given at
  //! construction, or a readable picture file.
  virtual bool IsDone() const;

  //! The picture file (empty for an image given at construction).
  const OSD_Path& Path() const { return myPath; }

  Graphic3d_TypeOfTexture Type() const { return myType; }

  //! Identifier of the texture in the driver's cache.
  const TCollection_AsciiString& GetId() const { return myTexId; }

  //! Changes when the image must be uploaded again.
  Standard_Size Revision() const { return myRevision; }
  void UpdateRevision() { ++myRevision; }

  //! The image to upload: the image given at construction, else the
  //! picture file decoded (null, with a message, when it cannot be read).
  virtual quorvane::handle<Image_PixMap> GetImage() const;

  const quorvane::handle<Graphic3d_TextureParams>& GetParams() const { return myParams; }

  //! True when the texels are colours (sRGB-encoded), false for data such
  //! as normals or roughness, which the driver must not convert.
  bool IsColorMap() const { return myIsColorMap; }
  void SetColorMap(const bool theIsColor) { myIsColorMap = theIsColor; }

  //! True when the driver should build mipmaps.
  bool HasMipmaps() const { return myHasMipmaps; }
  void SetMipmapsGeneration(const bool theToGenerate) { myHasMipmaps = theToGenerate; }

  //! Row order the image is expected in: that of the image given at
  //! construction, else the order decoders produce.
  bool IsTopDown() const;

  QRV_DEFINE_RTTI(Graphic3d_TextureRoot, Standard_Transient)

protected:
  //! A texture of the picture file theFileName (UTF-8).
  Graphic3d_TextureRoot(const TCollection_AsciiString& theFileName, const Graphic3d_TypeOfTexture theType);

  //! A texture of thePixMap, which is shared, not copied.
  Graphic3d_TextureRoot(const quorvane::handle<Image_PixMap>& thePixMap, const Graphic3d_TypeOfTexture theType);

  //! The file name given at construction.
  const TCollection_AsciiString& filePath() const { return myFilePath; }

protected:
  quorvane::handle<Graphic3d_TextureParams> myParams;
  TCollection_AsciiString myTexId;
  quorvane::handle<Image_PixMap> myPixMap;
  OSD_Path myPath;
  Standard_Size myRevision;
  Graphic3d_TypeOfTexture myType;
  bool myIsColorMap;
  bool myHasMipmaps;

private:
  TCollection_AsciiString myFilePath;
};

#endif
