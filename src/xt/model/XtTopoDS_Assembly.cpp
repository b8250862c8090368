#include "XtTopoDS_Assembly.h"

#include "XtAttributes_List.h"
#include "XtData_ChainWalk.h"
#include "XtData_Field.h"
#include "XtTopoDS_Instance.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Assembly::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Part::OwnShared(theIterator);
  XtData_ChainWalk::Add<XtAttributes_List, XtAttributes_AttribGroup>(theIterator, list,
                                                                     [](const XtAttributes_AttribGroup& theGroup) { return theGroup.next; });
  XtData_ChainWalk::Add<XtTopoDS_Instance>(theIterator, sub_instance,
                                           [](const XtTopoDS_Instance& theInstance) { return theInstance.next_in_part; });
}

void XtTopoDS_Assembly::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 15: theField.Set(list); return;
    case 27: theField.Set(sub_instance); return;
    default: XtTopoDS_Part::SetField(theFieldId, theField); return;
  }
}
