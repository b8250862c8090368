#ifndef XtAttributes_AttribGroup_HeaderFile
#define XtAttributes_AttribGroup_HeaderFile

#include "XtData_Object.h"

//! A member of an attribute chain.
class XtAttributes_AttribGroup : public XtData_Object
{
  QRV_DEFINE_RTTI(XtAttributes_AttribGroup, XtData_Object)
public:
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the next member of the chain
  quorvane::handle<XtData_Object> next;
};

#endif
