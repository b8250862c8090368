#ifndef V3d_ImageDumpOptions_HeaderFile
#define V3d_ImageDumpOptions_HeaderFile

#include <Graphic3d_BufferType.hxx>
#include <Standard_TypeDef.hxx>

//! Which eye of a stereo view is dumped.
enum V3d_StereoDumpOptions : int
{
  V3d_SDO_MONO = 0,
  V3d_SDO_LEFT_EYE,
  V3d_SDO_RIGHT_EYE,
  V3d_SDO_BLENDED
};

//! Settings of an image dump of a view.
struct V3d_ImageDumpOptions
{
  Standard_Integer Width;
  Standard_Integer Height;
  Graphic3d_BufferType BufferType;
  V3d_StereoDumpOptions StereoOptions;
  Standard_Integer TileSize;      //!< 0: the whole image in one piece
  Standard_Boolean ToAdjustAspect; //!< the camera takes the aspect of the image

  V3d_ImageDumpOptions()
  : Width(0), Height(0), BufferType(Graphic3d_BT_RGB), StereoOptions(V3d_SDO_MONO), TileSize(0), ToAdjustAspect(Standard_True) {}
};

#endif
