#include <Graphic3d_BoundBuffer.hxx>

#include <cstring>
#include <limits>

Graphic3d_BoundBuffer::Graphic3d_BoundBuffer(const quorvane::handle<NCollection_BaseAllocator>& theAlloc)
: NCollection_Buffer(theAlloc),
  Colors(nullptr),
  Bounds(nullptr),
  NbBounds(0),
  NbMaxBounds(0)
{
}

Standard_Boolean Graphic3d_BoundBuffer::Init(Standard_Integer theNbBounds, Standard_Boolean theHasColors)
{
  Free();
  Colors = nullptr;
  Bounds = nullptr;
  NbBounds = 0;
  NbMaxBounds = 0;
  if (theNbBounds <= 0)
    return theNbBounds == 0;

  const Standard_Size aColorsSize = theHasColors ? sizeof(Graphic3d_Vec4) * Standard_Size(theNbBounds) : 0;
  const Standard_Size aSize = aColorsSize + sizeof(Standard_Integer) * Standard_Size(theNbBounds);
  if (aSize > Standard_Size(std::numeric_limits<Standard_Integer>::max()) || !Allocate(aSize))
    return Standard_False;
  std::memset(myData, 0, aSize);
  // Colours first: they need the stricter alignment.
  Colors = theHasColors ? reinterpret_cast<Graphic3d_Vec4*>(myData) : nullptr;
  Bounds = reinterpret_cast<Standard_Integer*>(myData + aColorsSize);
  NbMaxBounds = theNbBounds;
  return Standard_True;
}
