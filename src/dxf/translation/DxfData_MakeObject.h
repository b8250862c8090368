#ifndef DxfData_MakeObject_HeaderFile
#define DxfData_MakeObject_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

class DxfData_TransferContext;
class DxfSection_Object;

//! The base of the writers that turn shapes and geometry into DXF records,
//! with the two registries through which a writer is found: by the name of
//! a geometry's run-time type and by a shape's kind.
class DxfData_MakeObject : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfData_MakeObject, Standard_Transient)
public:
  typedef NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> GeomRegistry;
  typedef NCollection_DataMap<int, quorvane::handle<Standard_Transient>> ShapeRegistry;

  //! Binds theTool to the name of theType; false when an earlier writer was replaced.
  static bool RegisterTool(const quorvane::handle<Standard_Type>& theType, const quorvane::handle<DxfData_MakeObject>& theTool);
  //! Binds theTool to theKind; false when an earlier writer was replaced.
  static bool RegisterTool(const TopAbs_ShapeEnum theKind, const quorvane::handle<DxfData_MakeObject>& theTool);
  //! Removes the writer of the key; false when it had none.
  static bool UnRegisterTool(const quorvane::handle<Standard_Type>& theType);
  static bool UnRegisterTool(const TopAbs_ShapeEnum theKind);
  //! The writer of theType, or with theWithParents of its nearest registered
  //! ancestor; null when none.
  static quorvane::handle<DxfData_MakeObject> FindTool(const quorvane::handle<Standard_Type>& theType, const bool theWithParents);
  //! The writer of theKind, else that of the generic shape kind; null when none.
  static quorvane::handle<DxfData_MakeObject> FindTool(const TopAbs_ShapeEnum theKind);

  static GeomRegistry& GetRegistryGeom();
  static ShapeRegistry& GetRegistryShapes();

  //! The record of theShape, or null (this base makes none and reports a fail).
  virtual quorvane::handle<DxfSection_Object> TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                             const TopoDS_Shape& theShape);
  //! The record of a geometry object or list, or null (this base makes none
  //! and reports a fail).
  virtual quorvane::handle<DxfSection_Object> TranslateGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                const quorvane::handle<Standard_Transient>& theGeometry);
};

#endif
