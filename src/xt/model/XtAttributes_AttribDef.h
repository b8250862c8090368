#ifndef XtAttributes_AttribDef_HeaderFile
#define XtAttributes_AttribDef_HeaderFile

#include "XtData_Object.h"

//! An attribute definition, known by its type_id. Node ATTRIB_DEF (80).
class XtAttributes_AttribDef : public XtData_Object
{
  QRV_DEFINE_RTTI(XtAttributes_AttribDef, XtData_Object)
public:
  int GetTypeNumber() const override { return 80; }
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the next definition
  quorvane::handle<XtData_Object> next;
  int type_id = 0;
};

#endif
