#ifndef AcisEnt_KeptFields_HeaderFile
#define AcisEnt_KeptFields_HeaderFile

#include "AcisEnt_AcisObject.h"

#include <string>
#include <vector>

//! The fields of a record that no class reads, kept in the form they were
//! read (SAT text or SAB tagged bytes) and written back so. Into the other
//! form each field is written by its kind; pointers follow the records they
//! designate when the model is renumbered.
class AcisEnt_KeptFields
{
public:
  //! Takes the rest of the record at the reader's cursor.
  void Read(AcisEnt_Reader& theReader);
  //! Resolves the pointer fields against the records of the block.
  void SetPointers(const AcisEnt_AcisObject::RecordMap& theRecords, int theOffset);
  //! Writes the fields in the writer's form, without the record end.
  void Write(AcisEnt_Writer& theWriter) const;
  void Release() { myTargets.clear(); }

  //! The fields as text, whatever form they were read in.
  TCollection_AsciiString Text() const;
  bool IsBinary() const { return myIsBinary; }
  bool IsEmpty() const { return myContents.empty(); }
  //! The record the theIndex-th pointer field (from 0) designates; null
  //! for a null pointer, one that resolved to nothing or a missing field.
  quorvane::handle<AcisEnt_AcisObject> Target(size_t theIndex) const
  {
    return theIndex < myTargets.size() ? myTargets[theIndex] : quorvane::handle<AcisEnt_AcisObject>();
  }

  //! Writes a keyword chain as text or as SAB identifiers; with theMore,
  //! as the head of a longer chain.
  static void WriteKeyword(AcisEnt_Writer& theWriter, const TCollection_AsciiString& theName, bool theMore = false);

private:
  std::string myContents;
  bool myIsBinary = false;
  std::vector<quorvane::handle<AcisEnt_AcisObject>> myTargets;
};

#endif
