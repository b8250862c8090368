#ifndef Graphic3d_BoundBuffer_HeaderFile
#define Graphic3d_BoundBuffer_HeaderFile

#include <Graphic3d_Vec4.hxx>
#include <NCollection_Buffer.hxx>

//! Bounds of a primitive array: the number of vertices (or edges) of each
//! strip, polyline or polygon, with an optional colour per bound.
class Graphic3d_BoundBuffer : public NCollection_Buffer
{
  QRV_DEFINE_RTTI(Graphic3d_BoundBuffer, NCollection_Buffer)
public:
  explicit Graphic3d_BoundBuffer(const quorvane::handle<NCollection_BaseAllocator>& theAlloc);

  //! Allocates room for theNbBounds zero bounds, with colours when asked.
  //! False, with nothing allocated, when the size does not fit.
  Standard_Boolean Init(Standard_Integer theNbBounds, Standard_Boolean theHasColors);

  //! Sets the colour of a bound (0-based); ignored without colours.
  void SetBoundColor(Standard_Integer theIndex, const Graphic3d_Vec4& theColor)
  {
    if (Colors != nullptr)
      Colors[theIndex] = theColor;
  }

public:
  Graphic3d_Vec4* Colors;       //!< NbMaxBounds colours, or null
  Standard_Integer* Bounds;     //!< NbMaxBounds counts
  Standard_Integer NbBounds;    //!< bounds in use
  Standard_Integer NbMaxBounds; //!< bounds allocated
};

#endif
