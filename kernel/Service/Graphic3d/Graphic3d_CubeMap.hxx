#ifndef Graphic3d_CubeMap_HeaderFile
#define Graphic3d_CubeMap_HeaderFile

#include <Graphic3d_CubeMapSide.hxx>
#include <Graphic3d_TextureMap.hxx>

//! Base of cube-map textures (environment and background): the driver walks
//! the six sides with More() / Next() and takes the image of each from Value().
class Graphic3d_CubeMap : public Graphic3d_TextureMap
{
public:
  Graphic3d_CubeMapSide CurrentSide() const { return myCurrentSide; }
  //! True while the walk has not passed the last side.
  bool More() const { return !myEndIsReached; }
  void Next();
  //! Back to the first side.
  void Reset() { myCurrentSide = Graphic3d_CMS_POS_X; myEndIsReached = false; }

  //! The image of the current side; null when it cannot be had.
  virtual quorvane::handle<Image_PixMap> Value() = 0;

  //! Cube maps are read side by side through Value(): no single image.
  quorvane::handle<Image_PixMap> GetImage() const override { return quorvane::handle<Image_PixMap>(); }

  //! True when the Z axis of the map is flipped (maps made for a
  //! left-handed system).
  bool ZIsInverted() const { return myZIsInverted; }
  void SetZInversion(const bool theIsInverted) { myZIsInverted = theIsInverted; }

  QRV_DEFINE_RTTI(Graphic3d_CubeMap, Graphic3d_TextureMap)

protected:
  Graphic3d_CubeMap(const TCollection_AsciiString& theFileName);
  Graphic3d_CubeMap(const quorvane::handle<Image_PixMap>& thePixMap);

protected:
  Graphic3d_CubeMapSide myCurrentSide;
  bool myEndIsReached;
  bool myZIsInverted;
};

#endif
