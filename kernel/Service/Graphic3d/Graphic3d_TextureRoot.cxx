#include <Graphic3d_TextureRoot.hxx>

#include <Image_AlienPixMap.hxx>
#include <OSD_Environment.hxx>
#include <OSD_OpenFile.hxx>

#include <atomic>
#include <cstdio>
#include <string>

namespace
{
  TCollection_AsciiString newTextureId()
  {
    static std::atomic<std::uint64_t> THE_COUNTER(0);
    return TCollection_AsciiString("Graphic3d_TextureRoot_") + TCollection_AsciiString(std::to_string(++THE_COUNTER));
  }
}

TCollection_AsciiString Graphic3d_TextureRoot::TexturesFolder()
{
  return OSD_Environment("QRV_TEXTURES_FOLDER").Value();
}

Graphic3d_TextureRoot::Graphic3d_TextureRoot(const TCollection_AsciiString& theFileName,
                                             const Graphic3d_TypeOfTexture theType)
: myParams(new Graphic3d_TextureParams()),
  myTexId(newTextureId()),
  myPath(theFileName),
  myRevision(0),
  myType(theType),
  myIsColorMap(true),
  myHasMipmaps(false),
  myFilePath(theFileName)
{
}

Graphic3d_TextureRoot::Graphic3d_TextureRoot(const quorvane::handle<Image_PixMap>& thePixMap,
                                             const Graphic3d_TypeOfTexture theType)
: myParams(new Graphic3d_TextureParams()),
  myTexId(newTextureId()),
  myPixMap(thePixMap),
  myRevision(0),
  myType(theType),
  myIsColorMap(true),
  myHasMipmaps(false)
{
}

Graphic3d_TextureRoot::~Graphic3d_TextureRoot()
{
}

bool Graphic3d_TextureRoot::IsDone() const
{
  if (!myPixMap.IsNull())
    return !myPixMap->IsEmpty();
  if (myFilePath.IsEmpty())
    return false;
  FILE* aFile = OSD_OpenFile(myFilePath, "rb");
  if (aFile == nullptr)
    return false;
  std::fclose(aFile);
  return true;
}

quorvane::handle<Image_PixMap> Graphic3d_TextureRoot::GetImage() const
{
  if (!myPixMap.IsNull())
    return myPixMap;
  if (myFilePath.IsEmpty())
    return quorvane::handle<Image_PixMap>();
  quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
  if (!anImage->Load(myFilePath))
    return quorvane::handle<Image_PixMap>();
  return anImage;
}

bool Graphic3d_TextureRoot::IsTopDown() const
{
  return myPixMap.IsNull() ? Image_AlienPixMap::IsTopDownDefault() : myPixMap->IsTopDown();
}
