#ifndef XtAttributes_List_HeaderFile
#define XtAttributes_List_HeaderFile

#include "XtAttributes_AttribGroup.h"

//! A list of pointer-list blocks. Node LIST (70).
class XtAttributes_List : public XtAttributes_AttribGroup
{
  QRV_DEFINE_RTTI(XtAttributes_List, XtAttributes_AttribGroup)
public:
  int GetTypeNumber() const override { return 70; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the first block
  quorvane::handle<XtData_Object> list_block;
};

#endif
