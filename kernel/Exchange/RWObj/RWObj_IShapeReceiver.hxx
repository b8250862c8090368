#ifndef RWObj_IShapeReceiver_HeaderFile
#define RWObj_IShapeReceiver_HeaderFile

#include <RWObj_Material.hxx>
#include <TopoDS_Shape.hxx>

//! Receives the shapes that the OBJ triangulation reader builds, each once,
//! children before their parents.
class RWObj_IShapeReceiver
{
public:
  virtual ~RWObj_IShapeReceiver() {}

  //! theMaterial is null when the shape has no material of its own;
  //! theIsRootShape marks the top-level shape of the file.
  virtual void BindNamedShape(const TopoDS_Shape& theShape, const TCollection_AsciiString& theName,
                              const RWObj_Material* theMaterial, const Standard_Boolean theIsRootShape) = 0;
};

#endif
