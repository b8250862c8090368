#ifndef DxfFile_ObjectRegistrator_HeaderFile
#define DxfFile_ObjectRegistrator_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_AsciiString.hxx>

#include <istream>
#include <ostream>

class DxfFile_FileReader;
class DxfFile_FileWriter;
class DxfSection_Object;

//! Binds a DXF type name ("LINE") to its record class and to the static
//! read/write tool of that class. The reader finds a tool by type name, the
//! writer and the dump by the record's own class (not its parents).
class DxfFile_ObjectRegistrator : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfFile_ObjectRegistrator, Standard_Transient)
public:
  using MapOfNames = NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>;

  //! Binds theName and the name of theType to this registrator.
  DxfFile_ObjectRegistrator(const char* theName, const quorvane::handle<Standard_Type>& theType);

  const TCollection_AsciiString& Name() const { return myName; }

  virtual quorvane::handle<DxfSection_Object> Read(std::istream& theStream,
                                                   const quorvane::handle<DxfFile_FileReader>& theReader) const = 0;
  virtual void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                     const quorvane::handle<DxfSection_Object>& theRecord) const = 0;
  virtual void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Object>& theRecord,
                    const int theLevel) const = 0;

  static MapOfNames& GetMapNames();
  static MapOfNames& GetMapTypes();

  //! The registrator of exactly that type name, or null.
  static quorvane::handle<DxfFile_ObjectRegistrator> Find(const char* theName);
  //! The registrator of exactly that record class, or null.
  static quorvane::handle<DxfFile_ObjectRegistrator> Find(const quorvane::handle<Standard_Type>& theType);

private:
  TCollection_AsciiString myName;
};

//! The registrator of one record class Record and its tool Tool.
template <class Record, class Tool>
class DxfFile_ToolRegistrator : public DxfFile_ObjectRegistrator
{
public:
  explicit DxfFile_ToolRegistrator(const char* theName)
  : DxfFile_ObjectRegistrator(theName, QRV_TYPE(Record))
  {
  }

  quorvane::handle<DxfSection_Object> Read(std::istream& theStream,
                                           const quorvane::handle<DxfFile_FileReader>& theReader) const override
  {
    return Tool::Read(theStream, theReader);
  }
  void Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
             const quorvane::handle<DxfSection_Object>& theRecord) const override
  {
    const quorvane::handle<Record> aRecord = quorvane::handle<Record>::DownCast(theRecord);
    if (!aRecord.IsNull())
      Tool::Write(theStream, theWriter, aRecord);
  }
  void Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Object>& theRecord,
            const int theLevel) const override
  {
    const quorvane::handle<Record> aRecord = quorvane::handle<Record>::DownCast(theRecord);
    if (!aRecord.IsNull())
      Tool::Dump(theStream, aRecord, theLevel);
  }
};

#endif
