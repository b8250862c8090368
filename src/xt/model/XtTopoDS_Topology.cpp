#include "XtTopoDS_Topology.h"

#include "XtAttributes_AttribGroup.h"
#include "XtData_ChainWalk.h"
#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Topology::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtData_ChainWalk::Add<XtAttributes_AttribGroup>(theIterator, attributes_features,
                                                  [](const XtAttributes_AttribGroup& theGroup) { return theGroup.next; });
}

void XtTopoDS_Topology::ClearPointers()
{
  attributes_features.Nullify();
}

void XtTopoDS_Topology::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 13: theField.Set(attributes_features); return;
    default: theField.Clear(); return;
  }
}
