#ifndef Graphic3d_CubeMapOrder_HeaderFile
#define Graphic3d_CubeMapOrder_HeaderFile

#include <Graphic3d_CubeMapSide.hxx>
#include <Standard_TypeDef.hxx>

//! Which tile of a packed cube-map image holds each side: a tile index
//! 0..5 per side. Tiles are counted row by row from the top-left corner.
class Graphic3d_CubeMapOrder
{
public:
  //! The order of packed images in side order: +X, -X, +Y, -Y, +Z, -Z.
  static const Graphic3d_CubeMapOrder& Default();

  //! No side placed yet.
  Graphic3d_CubeMapOrder();

  //! The tiles of the six sides, in side order.
  Graphic3d_CubeMapOrder(const unsigned char thePosXLocation, const unsigned char theNegXLocation,
                         const unsigned char thePosYLocation, const unsigned char theNegYLocation,
                         const unsigned char thePosZLocation, const unsigned char theNegZLocation);

  //! Places theSide in tile theTile.
  Graphic3d_CubeMapOrder& Set(const Graphic3d_CubeMapSide theSide, const unsigned char theTile);

  //! Exchanges the tiles of two sides.
  Graphic3d_CubeMapOrder& Swap(const Graphic3d_CubeMapSide theFirstSide, const Graphic3d_CubeMapSide theSecondSide);

  Graphic3d_CubeMapOrder& SetDefault() { return *this = Default(); }
  Graphic3d_CubeMapOrder& Clear() { return *this = Graphic3d_CubeMapOrder(); }

  //! The tile of theSide; 255 when the side was not placed.
  unsigned char Get(const Graphic3d_CubeMapSide theSide) const { return myTiles[theSide]; }
  unsigned char operator[](const Graphic3d_CubeMapSide theSide) const { return Get(theSide); }

  //! True when no side is placed.
  bool IsEmpty() const;
  //! True when two sides share a tile.
  bool HasRepetitions() const;
  //! True when a side is unplaced or placed beyond tile 5.
  bool HasOverflows() const;
  //! Every side in its own tile 0..5.
  bool IsValid() const { return !HasRepetitions() && !HasOverflows(); }

  bool operator==(const Graphic3d_CubeMapOrder& theOther) const;
  bool operator!=(const Graphic3d_CubeMapOrder& theOther) const { return !(*this == theOther); }

private:
  unsigned char myTiles[6];
};

#endif
