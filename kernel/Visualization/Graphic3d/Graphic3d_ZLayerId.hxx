#ifndef Graphic3d_ZLayerId_HeaderFile
#define Graphic3d_ZLayerId_HeaderFile

#include <Standard_TypeDef.hxx>

//! Identifier of a Z-layer: the predefined layers below, or a positive id
//! given out by the viewer for a layer it created.
typedef Standard_Integer Graphic3d_ZLayerId;

enum
{
  Graphic3d_ZLayerId_UNKNOWN = -1, //!< no layer (an object keeps its own)
  Graphic3d_ZLayerId_Default = 0,  //!< the layer of ordinary objects
  Graphic3d_ZLayerId_Top     = -2, //!< over the default layer, sharing its depth
  Graphic3d_ZLayerId_Topmost = -3, //!< over everything 3D, with its own depth
  Graphic3d_ZLayerId_TopOSD  = -4, //!< on-screen 2D overlay, drawn last
  Graphic3d_ZLayerId_BotOSD  = -5  //!< on-screen 2D underlay, drawn first
};

#endif
