#include "XtTopoDS_Part.h"

#include "XtAttributes_List.h"
#include "XtData_ChainWalk.h"
#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Part::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtData_ChainWalk::Add<XtAttributes_List, XtAttributes_AttribGroup>(theIterator, attribute_chains,
                                                                     [](const XtAttributes_AttribGroup& theGroup) { return theGroup.next; });
}

void XtTopoDS_Part::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 14: theField.Set(attribute_chains); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}
