#ifndef DxfSection_Block_HeaderFile
#define DxfSection_Block_HeaderFile

#include "DxfSection_Object.h"

#include <gp_XYZ.hxx>

//! The ENDBLK record that closes a block definition.
class DxfSection_EndBlk : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfSection_EndBlk, DxfSection_Entity)
};

//! A block definition: the BLOCK record, its entities and its end record.
class DxfSection_Block : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfSection_Block, DxfSection_Entity)
public:
  DxfSection_Block() : EndMarker(new DxfSection_EndBlk()) {}

  quorvane::handle<TCollection_HAsciiString> BlockName1;
  int BlockTypeFlag = 0;
  gp_XYZ BasePoint;
  quorvane::handle<TCollection_HAsciiString> BlockName2;
  quorvane::handle<TCollection_HAsciiString> XRefPathName;
  quorvane::handle<TCollection_HAsciiString> Description;
  quorvane::handle<DxfSection_HSequenceOfObject> Objects;
  quorvane::handle<DxfSection_Object> EndMarker; //!< never null

  bool HasSubObjects() const override { return true; }
  //! The entities followed by the end record.
  quorvane::handle<DxfSection_HSequenceOfObject> GetSubObjects() const override
  {
    quorvane::handle<DxfSection_HSequenceOfObject> aList = new DxfSection_HSequenceOfObject();
    if (!Objects.IsNull())
    {
      for (int anIndex = 1; anIndex <= Objects->Length(); ++anIndex)
        aList->Append(Objects->Value(anIndex));
    }
    aList->Append(EndMarker);
    return aList;
  }
};

#endif
