#ifndef AcisEnt_UnrecognObj_HeaderFile
#define AcisEnt_UnrecognObj_HeaderFile

#include "AcisEnt_KeptFields.h"

//! A record whose keyword no table knows, kept as read so that it is
//! written back unchanged.
class AcisEnt_UnrecognObj : public AcisEnt_AcisObject
{
  QRV_DEFINE_RTTI(AcisEnt_UnrecognObj, AcisEnt_AcisObject)
public:
  AcisEnt_UnrecognObj() = default;

  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;
  void SetPointers(const RecordMap& theRecords, int theOffset) override { myFields.SetPointers(theRecords, theOffset); }
  void NullifyPointers() override { myFields.Release(); }
  TCollection_AsciiString KeyWord() const override { return myName; }

  void SetName(const TCollection_AsciiString& theName) { myName = theName; }
  void SetReadKeyword(const TCollection_AsciiString& theKeyword) override { SetName(theKeyword); }
  //! The contents as text, whatever form they were read in.
  TCollection_AsciiString Contents() const { return myFields.Text(); }

private:
  TCollection_AsciiString myName;
  AcisEnt_KeptFields myFields;
};

#endif
