#ifndef JtData_Model_HeaderFile
#define JtData_Model_HeaderFile

#include "JtData_Object.h"

#include <Message_Algorithm.hxx>
#include <Message_ProgressIndicator.hxx>
#include <NCollection_Buffer.hxx>

#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <mutex>

class JtData_Reader;
class JtData_Writer;
class JtNode_Partition;
class OSD_FileTransaction;

//! Length units a JT file may name, in the order of the unit table.
enum JtData_LengthUnit
{
  JtData_LengthUnit_None = -1,
  JtData_LengthUnit_Millimeters = 0,
  JtData_LengthUnit_Centimeters,
  JtData_LengthUnit_Meters,
  JtData_LengthUnit_Inches,
  JtData_LengthUnit_Feet,
  JtData_LengthUnit_Yards,
  JtData_LengthUnit_Micrometers,
  JtData_LengthUnit_Decimeters,
  JtData_LengthUnit_Kilometers,
  JtData_LengthUnit_Mils,
  JtData_LengthUnit_Miles
};

//! An input file stream kept open by one reading thread between late loads,
//! with the name of the file it has open.
struct JtData_SharedIStream
{
  std::ifstream Stream;
  TCollection_AsciiString FileName;
};

//! The model of one JT file: its name, the model of the file that refers to
//! it, version and byte order, the table of contents, the length scale of
//! its lengths and the statuses its reading and writing record.
class JtData_Model : public Message_Algorithm
{
  QRV_DEFINE_RTTI(JtData_Model, Message_Algorithm)
public:
  //! One table-of-contents entry: where a segment lies and what it is.
  struct SegmentInfo
  {
    unsigned long long Offset = 0;
    int Length = 0;
    unsigned int Attributes = 0;
  };
  typedef NCollection_DataMap<Jt_GUID, SegmentInfo, Jt_GUID> TOC;

  //! What the scene-graph segment held, as read: elements and atoms by type
  //! GUID text (skipped ones included), the property table's size and the
  //! pairs whose value atom names nothing.
  struct LSGFacts
  {
    std::map<std::string, int> Elements;
    std::map<std::string, int> Atoms;
    int TableEntries = 0;
    int TablePairs = 0;
    int UnresolvedPairs = 0;
  };
  typedef std::shared_ptr<JtData_Object::ObjectIds> ObjectIdsPtr;

  //! Reads the elements of one segment; the base reads its first element.
  class ElemReader
  {
  public:
    explicit ElemReader(const quorvane::handle<NCollection_BaseAllocator>& theAllocator =
                          quorvane::handle<NCollection_BaseAllocator>());
    virtual ~ElemReader() {}

    virtual bool ReadElements(JtData_Reader& theReader);

    //! The position an element may not pass (the segment end when the
    //! segment is not compressed).
    void SetLimit(uint64_t theLimit) { myLimit = theLimit; }
    //! How the last segment read was stored: 0 as it stands, 2 zlib, 3 LZMA.
    int Compression() const { return myCompression; }
    void SetCompression(int theCompression) { myCompression = theCompression; }

  protected:
    virtual quorvane::handle<JtData_Object> createObject(const Jt_GUID& theGuid);
    virtual bool checkObjectID(int) { return true; }
    virtual void processObject(const quorvane::handle<JtData_Object>&) {}
    virtual void processObject(const quorvane::handle<JtData_Object>& theObject, int) { processObject(theObject); }

    //! One element: header, object, body; theWithId asks for an object id
    //! in every version. Unknown and refused elements are skipped whole.
    bool readElement(JtData_Reader& theReader, bool theWithId);

    quorvane::handle<NCollection_BaseAllocator> myAllocator;
    uint64_t myLimit = UINT64_MAX;
    int myCompression = 0;
  };

  //! Keeps the first object of the segment (late loads).
  class FirstObjectReader : public ElemReader
  {
  public:
    using ElemReader::ElemReader;
    const quorvane::handle<JtData_Object>& Object() const { return myObject; }

  protected:
    void processObject(const quorvane::handle<JtData_Object>& theObject) override { myObject = theObject; }

  private:
    quorvane::handle<JtData_Object> myObject;
  };

  //! An empty model bound to no file.
  JtData_Model();

  //! A model of the file at theFileName; reads nothing. Runs the JT set-up
  //! on first use and takes the next counter GUID. Shares the parent's
  //! object-id map when there is a parent.
  JtData_Model(const TCollection_AsciiString& theFileName, const quorvane::handle<JtData_Model>& theParent);

  //! A copy for late loading: same file, version, byte order, units and
  //! whole-file buffer (late loads of a file read into memory, or read from
  //! a stream, read from there); empty TOC, no statuses, a new GUID.
  JtData_Model(const JtData_Model& theOther);

  const TCollection_AsciiString& FileName() const { return myFileName; }
  const quorvane::handle<JtData_Model>& Parent() const { return myParent; }
  const Jt_GUID& GUID() const { return myGUID; }

  int MajorVersion() const { return myMajorVersion; }
  int MinorVersion() const { return myMinorVersion; }
  void SetVersion(int theMajor, int theMinor)
  {
    myMajorVersion = theMajor;
    myMinorVersion = theMinor;
  }

  //! True when the file's multi-byte values are little-endian.
  bool IsFileLE() const { return myIsFileLE; }
  void SetFileLE(bool theIsLE) { myIsFileLE = theIsLE; }

  //! 1 on a little-endian host, 0 otherwise.
  static const int IsLittleEndianHost;

  //! The shared end-of-elements marker that writers put after element lists.
  static const quorvane::handle<JtData_Object>& EOE();

  //! Metres per unit of theUnit; -1 for none or a value outside the table.
  static double MetresPerUnit(int theUnit);
  //! The unit whose file name is theName (lower case), or -1.
  static int UnitByName(const TCollection_AsciiString& theName);

  void SetSystemLengthUnit(JtData_LengthUnit theUnit) { mySystemUnit = MetresPerUnit(theUnit); }
  double SystemLengthUnit() const { return mySystemUnit; }
  void SetSystemLengthUnitValue(double theMetres) { mySystemUnit = theMetres; }
  //! Metres per file unit over metres per system unit; 1 without units.
  double LengthScale() const { return myScale; }
  void SetLengthScale(double theScale) { myScale = theScale; }

  const TOC& Contents() const { return myTOC; }
  const LSGFacts& Facts() const { return myFacts; }
  LSGFacts& ChangeFacts() { return myFacts; }
  const quorvane::handle<NCollection_Buffer>& WholeFile() const { return myWholeFile; }
  const ObjectIdsPtr& ObjectIdMap() const { return myIds; }

  //! Opens the model's file and reads header, TOC and LSG; the root
  //! partition, or null with a failure status. theToBuffer reads the whole
  //! file into memory first.
  quorvane::handle<JtNode_Partition> Init(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                          const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                          bool theToBuffer);
  //! The same on an open stream.
  quorvane::handle<JtNode_Partition> Init(std::istream& theStream,
                                          const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                          const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                          bool theToBuffer);

  bool readTOC(std::istream& theStream, unsigned long long theOffset);

  //! Reads the segment at theOffset of theStream with theReader.
  bool ReadSegment(std::istream& theStream, unsigned long long theOffset, ElemReader& theReader,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress);
  //! Late loading: from the whole-file buffer, theShared's file or a file
  //! opened here.
  bool ReadSegment(unsigned long long theOffset, ElemReader& theReader,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress, JtData_SharedIStream* theShared);

  //! The model (a fresh copy) whose TOC, or whose ancestors' TOC, holds
  //! theGuid, with the entry in theInfo; null when none has it.
  quorvane::handle<JtData_Model> FindSegment(const Jt_GUID& theGuid, SegmentInfo& theInfo) const;

  //! Number of models above this one.
  int Depth() const;

  //! Records a status under the status mutex (reading may run on many
  //! threads through model copies).
  void SetStatusLocked(Message_Status theStatus);
  void SetStatusLocked(Message_Status theStatus, int theValue);
  void SetStatusLocked(Message_Status theStatus, const TCollection_AsciiString& theText);

  //! Writes theRoot's scene to the model's file; true on success.
  static bool Store(const quorvane::handle<JtData_Model>& theModel, const quorvane::handle<JtData_Object>& theRoot,
                    const quorvane::handle<Message_ProgressIndicator>& theProgress);

  void Dump(std::ostream&) const {}

  //! Deepest chain of partition files one model may open below itself.
  static constexpr int THE_MAX_NESTING = 32;

  //! Writes the header: version text "Version 8.1" with the banner, byte order.
  bool writeHeader(JtData_Writer& theWriter);
  static bool writeTOC(std::ostream& theStream, const TOC& theTOC, const quorvane::handle<JtData_Model>& theModel);

  //! Writes theRoot into theModel's file through theTransaction, whose
  //! companions the nested partition files become; theDepth counts the
  //! files above.
  static bool storeInto(const quorvane::handle<JtData_Model>& theModel, const quorvane::handle<JtData_Object>& theRoot,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress,
                        OSD_FileTransaction& theTransaction, int theDepth);

private:
  bool readHeader(std::istream& theStream, unsigned long long& theTOCOffset, Jt_GUID& theLSG);
  JtData_Model& operator=(const JtData_Model&) = delete;

  quorvane::handle<JtData_Model> myParent;
  TCollection_AsciiString myFileName;
  quorvane::handle<NCollection_Buffer> myWholeFile;
  bool myIsFileLE = IsLittleEndianHost != 0;
  int myMajorVersion = 8;
  int myMinorVersion = 1;
  TOC myTOC;
  std::mutex myStatusMutex;
  Jt_GUID myGUID;
  ObjectIdsPtr myIds;
  double mySystemUnit = -1.0;
  double myScale = 1.0;
  LSGFacts myFacts;
};

//! Status values of the model: Done n, Warn n and Fail n.
inline Message_Status JtData_Done(int theN) { return static_cast<Message_Status>(Message_Done1 + theN - 1); }
inline Message_Status JtData_Warn(int theN) { return static_cast<Message_Status>(Message_Warn1 + theN - 1); }
inline Message_Status JtData_Fail(int theN) { return static_cast<Message_Status>(Message_Fail1 + theN - 1); }

#endif
