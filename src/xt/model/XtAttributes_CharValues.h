#ifndef XtAttributes_CharValues_HeaderFile
#define XtAttributes_CharValues_HeaderFile

#include "XtData_Object.h"
#include <TColStd_HArray1OfCharacter.hxx>

//! Characters of an attribute, followed by a zero. Node CHAR_VALUES (84).
class XtAttributes_CharValues : public XtData_Object
{
  QRV_DEFINE_RTTI(XtAttributes_CharValues, XtData_Object)
public:
  int GetTypeNumber() const override { return 84; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<TColStd_HArray1OfCharacter> values;
};

#endif
