#ifndef XtAttributes_Attribute_HeaderFile
#define XtAttributes_Attribute_HeaderFile

#include "XtAttributes_AttribGroup.h"
#include "XtData_HArray1OfObject.h"

//! An attribute: its definition and its value entities. Node ATTRIBUTE (81).
class XtAttributes_Attribute : public XtAttributes_AttribGroup
{
  QRV_DEFINE_RTTI(XtAttributes_Attribute, XtAttributes_AttribGroup)
public:
  int GetTypeNumber() const override { return 81; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the ATTRIB_DEF
  quorvane::handle<XtData_Object> definition;
  //! the value entities
  quorvane::handle<XtData_HArray1OfObject> fields;
};

#endif
