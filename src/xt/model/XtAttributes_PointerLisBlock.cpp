#include "XtAttributes_PointerLisBlock.h"

#include "XtData_ChainWalk.h"
#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtAttributes_PointerLisBlock::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtData_ChainWalk::AddAll(theIterator, entries);
}

void XtAttributes_PointerLisBlock::ClearPointers()
{
  next_block.Nullify();
  entries.Nullify();
}

void XtAttributes_PointerLisBlock::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 112: theField.Set(next_block); return;
    case 115: theField.Set(entries); return;
    default: theField.Clear(); return;
  }
}
