#ifndef AcisGeom_KeptRecord_HeaderFile
#define AcisGeom_KeptRecord_HeaderFile

#include "AcisEnt_KeptFields.h"

#include <AcisEnt_Writer.h>

//! A geometry record whose own fields are kept as read after the common
//! header of its base: it is typed, so that topology pointers resolve to
//! it, and written back unchanged.
template <class Base>
class AcisGeom_KeptRecord : public Base
{
public:
  bool SetData(AcisEnt_Reader& theReader) override
  {
    if (!Base::SetData(theReader))
      return false;
    myFields.Read(theReader);
    return true;
  }

  void GetData(AcisEnt_Writer& theWriter) const override
  {
    if (!Base::IsRecord())
    {
      // Inline in another record: the first part of the keyword only.
      theWriter.AddSeparator();
      const int aDash = myName.Search("-");
      AcisEnt_KeptFields::WriteKeyword(theWriter, aDash > 1 ? myName.SubString(1, aDash - 1) : myName);
      myFields.Write(theWriter);
      return;
    }
    AcisEnt_KeptFields::WriteKeyword(theWriter, myName);
    Base::GetData(theWriter);
    myFields.Write(theWriter);
    theWriter.AddTerminator();
  }

  void SetPointers(const AcisEnt_AcisObject::RecordMap& theRecords, int theOffset) override
  {
    Base::SetPointers(theRecords, theOffset);
    myFields.SetPointers(theRecords, theOffset);
  }

  void NullifyPointers() override
  {
    Base::NullifyPointers();
    myFields.Release();
  }

  TCollection_AsciiString KeyWord() const override { return myName; }

  void SetName(const TCollection_AsciiString& theName) { myName = theName; }
  void SetReadKeyword(const TCollection_AsciiString& theKeyword) override { SetName(theKeyword); }
  void SetKind(AcisAbs_ObjectNum theType) { this->setObjectType(theType); }
  //! The fields after the common header, as text.
  TCollection_AsciiString Contents() const { return myFields.Text(); }

private:
  TCollection_AsciiString myName;
  AcisEnt_KeptFields myFields;
};

#endif
