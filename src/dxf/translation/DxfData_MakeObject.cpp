#include "DxfData_MakeObject.h"

#include "DxfData_TransferContext.h"
#include "DxfSection_Object.h"

#include <ShapeExtend.hxx>

#include <mutex>

//! Binds the built-in writers; defined with the writers.
void DxfData_RegisterBuiltInWriters();

namespace
{
  //! The built-in writers are bound when a registry is first used, so that
  //! a program linking the static library gets them without initialisers.
  void ensureBuiltIns()
  {
    static std::once_flag THE_ONCE;
    std::call_once(THE_ONCE, []() { DxfData_RegisterBuiltInWriters(); });
  }
}

DxfData_MakeObject::GeomRegistry& DxfData_MakeObject::GetRegistryGeom()
{
  static GeomRegistry THE_REGISTRY;
  return THE_REGISTRY;
}

DxfData_MakeObject::ShapeRegistry& DxfData_MakeObject::GetRegistryShapes()
{
  static ShapeRegistry THE_REGISTRY;
  return THE_REGISTRY;
}

bool DxfData_MakeObject::RegisterTool(const quorvane::handle<Standard_Type>& theType,
                                      const quorvane::handle<DxfData_MakeObject>& theTool)
{
  if (theType.IsNull())
    return false;
  const TCollection_AsciiString aName(theType->Name());
  const bool isNew = !GetRegistryGeom().IsBound(aName);
  GetRegistryGeom().Bind(aName, theTool);
  return isNew;
}

bool DxfData_MakeObject::RegisterTool(const TopAbs_ShapeEnum theKind, const quorvane::handle<DxfData_MakeObject>& theTool)
{
  const bool isNew = !GetRegistryShapes().IsBound(theKind);
  GetRegistryShapes().Bind(theKind, theTool);
  return isNew;
}

bool DxfData_MakeObject::UnRegisterTool(const quorvane::handle<Standard_Type>& theType)
{
  return !theType.IsNull() && GetRegistryGeom().UnBind(TCollection_AsciiString(theType->Name()));
}

bool DxfData_MakeObject::UnRegisterTool(const TopAbs_ShapeEnum theKind)
{
  return GetRegistryShapes().UnBind(theKind);
}

quorvane::handle<DxfData_MakeObject> DxfData_MakeObject::FindTool(const quorvane::handle<Standard_Type>& theType,
                                                                  const bool theWithParents)
{
  ensureBuiltIns();
  for (quorvane::handle<Standard_Type> aType = theType; !aType.IsNull(); aType = aType->Parent())
  {
    if (const quorvane::handle<Standard_Transient>* aTool = GetRegistryGeom().Seek(TCollection_AsciiString(aType->Name())))
      return quorvane::handle<DxfData_MakeObject>::DownCast(*aTool);
    if (!theWithParents || aType == QRV_TYPE(Standard_Transient))
      break;
  }
  return nullptr;
}

quorvane::handle<DxfData_MakeObject> DxfData_MakeObject::FindTool(const TopAbs_ShapeEnum theKind)
{
  ensureBuiltIns();
  if (const quorvane::handle<Standard_Transient>* aTool = GetRegistryShapes().Seek(theKind))
    return quorvane::handle<DxfData_MakeObject>::DownCast(*aTool);
  if (theKind != TopAbs_SHAPE)
    return FindTool(TopAbs_SHAPE);
  return nullptr;
}

quorvane::handle<DxfSection_Object> DxfData_MakeObject::TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                       const TopoDS_Shape&)
{
  theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL);
  return nullptr;
}

quorvane::handle<DxfSection_Object> DxfData_MakeObject::TranslateGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                          const quorvane::handle<Standard_Transient>&)
{
  theContext->StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL);
  return nullptr;
}
