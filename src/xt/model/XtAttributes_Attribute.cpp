#include "XtAttributes_Attribute.h"

#include "XtAttributes_AttribDef.h"
#include "XtData_ChainWalk.h"
#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtAttributes_Attribute::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtData_ChainWalk::Add<XtAttributes_AttribDef>(theIterator, definition,
                                                [](const XtAttributes_AttribDef& theDef) { return theDef.next; });
  XtData_ChainWalk::AddAll(theIterator, fields);
}

void XtAttributes_Attribute::ClearPointers()
{
  definition.Nullify();
  fields.Nullify();
  XtAttributes_AttribGroup::ClearPointers();
}

void XtAttributes_Attribute::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 121: theField.Set(definition); return;
    case 124: theField.Set(fields); return;
    default: XtAttributes_AttribGroup::SetField(theFieldId, theField); return;
  }
}
