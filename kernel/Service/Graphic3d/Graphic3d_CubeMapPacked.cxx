#include <Graphic3d_CubeMapPacked.hxx>

#include <Message.hxx>

#include <cstring>

Graphic3d_CubeMapPacked::Graphic3d_CubeMapPacked(const TCollection_AsciiString& theFileName,
                                                 const Graphic3d_CubeMapOrder& theOrder)
: Graphic3d_CubeMap(theFileName),
  myOrder(theOrder)
{
}

Graphic3d_CubeMapPacked::Graphic3d_CubeMapPacked(const quorvane::handle<Image_PixMap>& theImage,
                                                 const Graphic3d_CubeMapOrder& theOrder)
: Graphic3d_CubeMap(theImage),
  myOrder(theOrder)
{
}

quorvane::handle<Image_PixMap> Graphic3d_CubeMapPacked::packedImage()
{
  if (!myPixMap.IsNull())
    return myPixMap;
  if (myLoaded.IsNull())
    myLoaded = Graphic3d_TextureRoot::GetImage();
  return myLoaded;
}

quorvane::handle<Image_PixMap> Graphic3d_CubeMapPacked::Value()
{
  if (!myOrder.IsValid() || myEndIsReached)
    return quorvane::handle<Image_PixMap>();
  const quorvane::handle<Image_PixMap> aPacked = packedImage();
  if (aPacked.IsNull() || aPacked->IsEmpty())
    return quorvane::handle<Image_PixMap>();

  // The tile size follows from the longer side: six tiles along it in a
  // strip, three in a grid.
  const Standard_Size aSizeX = aPacked->SizeX();
  const Standard_Size aSizeY = aPacked->SizeY();
  Standard_Size aNbCols = 0;
  if (aSizeX == 6 * aSizeY)
    aNbCols = 6;
  else if (aSizeY == 6 * aSizeX)
    aNbCols = 1;
  else if (2 * aSizeX == 3 * aSizeY)
    aNbCols = 3;
  else if (3 * aSizeX == 2 * aSizeY)
    aNbCols = 2;
  if (aNbCols == 0)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: cube map image of ") + int(aSizeX) + "x" + int(aSizeY)
                                    + " pixels is not a packed cube map (6:1, 1:6, 3:2 or 2:3)", Message_Fail);
    return quorvane::handle<Image_PixMap>();
  }

  const Standard_Size aTileSize = aSizeX / aNbCols;
  const Standard_Size aTile = myOrder.Get(myCurrentSide);
  const Standard_Size aCol = aTile % aNbCols;
  const Standard_Size aRow = aTile / aNbCols;
  quorvane::handle<Image_PixMap> aSide = new Image_PixMap();
  if (!aSide->InitTrash(aPacked->Format(), aTileSize, aTileSize))
    return quorvane::handle<Image_PixMap>();
  const Standard_Size aRowBytes = aTileSize * aPacked->SizePixelBytes();
  for (Standard_Size aLine = 0; aLine < aTileSize; ++aLine)
    std::memcpy(aSide->ChangeRow(aLine), aPacked->Row(aRow * aTileSize + aLine) + aCol * aRowBytes, aRowBytes);

  if (myCurrentSide == Graphic3d_CMS_NEG_Z)
    myLoaded.Nullify();
  return aSide;
}
