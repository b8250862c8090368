#include <MeshData_Texture.h>

#include <MeshData_AlienPixMapQt.h>

#include <Image_AlienPixMap.hxx>
#include <Message.hxx>

bool MeshData_Texture::IsTopDownDefault()
{
  return Image_AlienPixMap::IsTopDownDefault();
}

MeshData_Texture::MeshData_Texture(const Image_Texture& theSource, const Graphic3d_TextureUnit theUnit)
: Graphic3d_Texture2Dmanual(TCollection_AsciiString()),
  mySource(theSource),
  myWidth(0),
  myHeight(0),
  myFormat(0)
{
  if (!mySource.TextureId().IsEmpty())
    myTexId = mySource.TextureId();
  myParams->SetTextureUnit(theUnit);
  myIsColorMap = theUnit == Graphic3d_TextureUnit_0 || theUnit == Graphic3d_TextureUnit_1;
}

MeshData_Texture::MeshData_Texture(const TCollection_AsciiString& thePath)
: Graphic3d_Texture2Dmanual(TCollection_AsciiString()),
  mySource(Image_Texture(thePath)),
  myWidth(0),
  myHeight(0),
  myFormat(0)
{
  if (!mySource.TextureId().IsEmpty())
    myTexId = mySource.TextureId();
}

bool MeshData_Texture::IsDone() const
{
  return !mySource.DataBuffer().IsNull() || !mySource.FilePath().IsEmpty();
}

quorvane::handle<Image_PixMap> MeshData_Texture::GetImage() const
{
  if (!myHeldImage.IsNull())
  {
    quorvane::handle<Image_PixMap> anImage = myHeldImage;
    myHeldImage.Nullify();
    return anImage;
  }

  quorvane::handle<Image_PixMap> anImage = mySource.ReadImage();
  if (anImage.IsNull())
    return anImage;

  myFormat = int(anImage->Format());
  myWidth = int(anImage->SizeX());
  myHeight = int(anImage->SizeY());
  if (!mySupportedFormats.IsNull() && !mySupportedFormats->Map().Contains(int(anImage->Format())))
    MeshData_AlienPixMapQt::ToRGB(*anImage);

  if (anImage->IsTopDown() != IsTopDownDefault())
  {
    Message::DefaultMessenger()->Send("Warning! MeshData_Texture::IsTopDownDefault() is incorrectly defined!",
                                      Message_Warning);
    myParams->SetTranslation(Graphic3d_Vec2(0.0f, -1.0f));
    myParams->SetScale(Graphic3d_Vec2(1.0f, -1.0f));
  }
  return anImage;
}

quorvane::handle<Image_PixMap> MeshData_Texture::ProbeImage()
{
  if (myHeldImage.IsNull())
    myHeldImage = GetImage();
  return myHeldImage;
}
