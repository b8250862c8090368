#include <Graphic3d_CubeMapOrder.hxx>

#include <algorithm>

namespace
{
  const unsigned char THE_UNPLACED = 255;
}

const Graphic3d_CubeMapOrder& Graphic3d_CubeMapOrder::Default()
{
  static const Graphic3d_CubeMapOrder THE_DEFAULT(0, 1, 2, 3, 4, 5);
  return THE_DEFAULT;
}

Graphic3d_CubeMapOrder::Graphic3d_CubeMapOrder()
{
  std::fill(myTiles, myTiles + 6, THE_UNPLACED);
}

Graphic3d_CubeMapOrder::Graphic3d_CubeMapOrder(const unsigned char thePosXLocation, const unsigned char theNegXLocation,
                                               const unsigned char thePosYLocation, const unsigned char theNegYLocation,
                                               const unsigned char thePosZLocation, const unsigned char theNegZLocation)
: myTiles { thePosXLocation, theNegXLocation, thePosYLocation, theNegYLocation, thePosZLocation, theNegZLocation }
{
}

Graphic3d_CubeMapOrder& Graphic3d_CubeMapOrder::Set(const Graphic3d_CubeMapSide theSide, const unsigned char theTile)
{
  myTiles[theSide] = theTile;
  return *this;
}

Graphic3d_CubeMapOrder& Graphic3d_CubeMapOrder::Swap(const Graphic3d_CubeMapSide theFirstSide,
                                                     const Graphic3d_CubeMapSide theSecondSide)
{
  std::swap(myTiles[theFirstSide], myTiles[theSecondSide]);
  return *this;
}

bool Graphic3d_CubeMapOrder::IsEmpty() const
{
  return std::all_of(myTiles, myTiles + 6, [](const unsigned char theTile) { return theTile == THE_UNPLACED; });
}

bool Graphic3d_CubeMapOrder::HasRepetitions() const
{
  bool isUsed[256] = { false };
  for (const unsigned char aTile : myTiles)
  {
    if (aTile != THE_UNPLACED && isUsed[aTile])
      return true;
    isUsed[aTile] = true;
  }
  return false;
}

bool Graphic3d_CubeMapOrder::HasOverflows() const
{
  return std::any_of(myTiles, myTiles + 6, [](const unsigned char theTile) { return theTile > 5; });
}

bool Graphic3d_CubeMapOrder::operator==(const Graphic3d_CubeMapOrder& theOther) const
{
  return std::equal(myTiles, myTiles + 6, theOther.myTiles);
}
