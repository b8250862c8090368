#ifndef AcisGeom_KeptRecord_HeaderFile
#define AcisGeom_KeptRecord_HeaderFile

#include "AcisEnt_KeptFields.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_Writer.h>

//! A geometry record after the common header of its base. A class that
//! knows the record's kind reads its own fields into members (`readOwn`)
//! and writes them (`writeOwn`); whatever follows them, and the whole of a
//! record of a kind no class reads or whose fields do not read, is kept as
//! read and written back unchanged. The record is typed by family, so that
//! topology pointers resolve to it.
template <class Base>
class AcisGeom_KeptRecord : public Base
{
public:
  bool SetData(AcisEnt_Reader& theReader) override
  {
    if (!Base::SetData(theReader))
      return false;
    if (myIsTyped)
    {
      const AcisEnt_Reader::Mark aMark = theReader.Position();
      if (!readOwn(theReader))
      {
        // Kept as read, so that writing it loses nothing.
        myIsTyped = false;
        theReader.Rewind(aMark);
        myFields.Read(theReader);
        this->SetValid(false);
        const TCollection_AsciiString aMessage = "cannot read the fields of " + myName;
        return this->failWith(theReader, aMessage.ToCString());
      }
    }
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
      writeFields(theWriter);
      return;
    }
    AcisEnt_KeptFields::WriteKeyword(theWriter, myName);
    Base::GetData(theWriter);
    writeFields(theWriter);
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
  //! The fields kept as read (after the own fields of a typed record), as text.
  TCollection_AsciiString Contents() const { return myFields.Text(); }
  //! The record the theIndex-th pointer of the kept fields designates.
  quorvane::handle<AcisEnt_AcisObject> KeptTarget(size_t theIndex) const { return myFields.Target(theIndex); }
  //! Whether the record's own fields are in members.
  bool IsTyped() const { return myIsTyped; }

  //! Takes the rest of the reader's record as kept fields: a record of a
  //! kind no class reads, held inline in another record.
  void ReadKeptFields(AcisEnt_Reader& theReader) { myFields.Read(theReader); }

  //! The own fields alone, as a record that holds this one writes them.
  void WriteFields(AcisEnt_Writer& theWriter) const { writeFields(theWriter); }
  //! Reads the own fields of a typed kind at the reader's cursor, as a
  //! record that holds this one inline has them; false for a kind that
  //! reads none or a field that does not read.
  bool ReadOwnFields(AcisEnt_Reader& theReader) { return myIsTyped && readOwn(theReader); }

protected:
  //! A class that reads its kind's fields calls this in its constructor,
  //! with the kind's number and full keyword.
  void setTyped(AcisAbs_ObjectNum theType, const char* theKeyword)
  {
    myIsTyped = true;
    this->setObjectType(theType);
    myName = theKeyword;
  }
  //! Reads the own fields; false when one of them does not read.
  virtual bool readOwn(AcisEnt_Reader&) { return false; }
  virtual void writeOwn(AcisEnt_Writer&) const {}

private:
  void writeFields(AcisEnt_Writer& theWriter) const
  {
    if (myIsTyped)
      writeOwn(theWriter);
    myFields.Write(theWriter);
  }

  TCollection_AsciiString myName;
  AcisEnt_KeptFields myFields;
  bool myIsTyped = false;
};

#endif
