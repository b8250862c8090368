#ifndef AcisData_AcisModel_HeaderFile
#define AcisData_AcisModel_HeaderFile

#include <AcisData_QuorvaneToAcis.h>

#include <AcisEnt_AcisObject.h>
#include <AcisEnt_HSequenceOfAcisObject.h>
#include <AcisEnt_SaveFileInfo.h>

#include <Interface_InterfaceModel.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Sequence.hxx>
#include <TopoDS_Shape.hxx>

#include <istream>
#include <ostream>

//! One ACIS save file in memory: the header, every record keyed by its
//! sequence number, and the roots. Reads SAT and SAB files and streams of
//! one or more blocks; writes one block in either form.
class AcisData_AcisModel : public Standard_Transient
{
  QRV_DEFINE_RTTI(AcisData_AcisModel, Standard_Transient)
public:
  //! A model whose version and product id come from "write.sat.header.version"
  //! and "write.sat.header.product".
  AcisData_AcisModel();
  explicit AcisData_AcisModel(int theVersion);
  ~AcisData_AcisModel() override;

  //! Forgets everything but the header.
  void Init();

  //! Reads a SAT or SAB file; the read status is 1 when it cannot be read.
  void ReadSaveFile(const char* thePath);
  //! Reads every block of theStream, after Init.
  void ReadStream(std::istream& theStream);

  void AddRecord(const quorvane::handle<AcisEnt_AcisObject>& theRecord);
  //! Translates each shape, in order, into a body of the model; a shape
  //! that gives nothing gives an empty body.
  void AddShapes(const NCollection_Sequence<TopoDS_Shape>& theShapes);
  bool AddSequenceNumber(int theNumber);

  //! Writes the model to thePath (SAB when the name holds ".sab"), under a
  //! temporary name renamed over it once whole. False when the file could
  //! not be created or written; theError then says why.
  bool WriteSaveFile(const char* thePath, const quorvane::handle<Interface_InterfaceModel>& theModel,
                     TCollection_AsciiString& theError);
  //! Writes the model as one block; theModel, when given, selects the records.
  void GetData(std::ostream& theStream, const quorvane::handle<Interface_InterfaceModel>& theModel);

  int Version() const { return myHeader->Version(); }
  int NbRecords() const { return myRecords.Extent(); }
  quorvane::handle<AcisEnt_AcisObject> GetRecord(int theIndex) const;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> GetEntities() const;
  const AcisEnt_AcisObject::RecordMap& Records() const { return myRecords; }
  const NCollection_IndexedMap<int>& Roots() const { return myRoots; }

  const quorvane::handle<AcisEnt_SaveFileInfo>& Header() const { return myHeader; }
  AcisData_QuorvaneToAcis& Translator() { return myTranslator; }
  int RootCount() const { return myRootCount; }
  //! 0, or what went wrong in the last read or write: 1 the file could not
  //! be opened or is shorter than a magic, 2 the file could not be written,
  //! 6 no header could be read.
  int ReadStatus() const { return myReadStatus; }
  void SetReadStatus(int theStatus) { myReadStatus = theStatus; }
  //! True when a block was cut short: the stream ended inside a record, a
  //! record could not be framed, or fewer records came than the header counts.
  bool IsCut() const { return myIsCut; }
  //! Where: the line of a SAT file, the byte offset of a SAB file, at which
  //! the cut record began.
  long long CutPosition() const { return myCut; }

private:
  void release();

  quorvane::handle<AcisEnt_SaveFileInfo> myHeader;
  int myRootCount;
  AcisEnt_AcisObject::RecordMap myRecords;
  NCollection_IndexedMap<int> myRoots;
  int myNextNumber;
  AcisData_QuorvaneToAcis myTranslator;
  int myLines;
  int myReadStatus;
  long long myCut;
  bool myIsCut;
};

#endif
