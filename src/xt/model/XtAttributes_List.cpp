#include "XtAttributes_List.h"

#include "XtAttributes_PointerLisBlock.h"
#include "XtData_ChainWalk.h"
#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtAttributes_List::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtData_ChainWalk::Add<XtAttributes_PointerLisBlock>(theIterator, list_block,
                                                      [](const XtAttributes_PointerLisBlock& theBlock) { return theBlock.next_block; });
}

void XtAttributes_List::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 108: theField.Set(list_block); return;
    default: XtAttributes_AttribGroup::SetField(theFieldId, theField); return;
  }
}
