#ifndef XtAttributes_PointerLisBlock_HeaderFile
#define XtAttributes_PointerLisBlock_HeaderFile

#include "XtData_Object.h"
#include "XtData_HArray1OfObject.h"

//! A block of a list of entities. Node POINTER_LIS_BLOCK (74).
class XtAttributes_PointerLisBlock : public XtData_Object
{
  QRV_DEFINE_RTTI(XtAttributes_PointerLisBlock, XtData_Object)
public:
  int GetTypeNumber() const override { return 74; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<XtData_Object> next_block;
  //! the entities listed
  quorvane::handle<XtData_HArray1OfObject> entries;
};

#endif
