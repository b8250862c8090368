#include <RWObj_Reader.hxx>

#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_OpenFile.hxx>
#include <OSD_Parallel.hxx>
#include <OSD_TextFile.hxx>
#include <OSD_Timer.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <RWObj_MtlReader.hxx>
#include <RWObj_Tools.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
  //! Bytes read at once. The parsed numbers of a block take more room than
  //! its text, and are held until the block is applied: a small block keeps
  //! the peak memory of a reading low.
  const Standard_Size THE_READ_BLOCK = 512 * 1024;

  //! Lines between two looks at the clock (progress, user break, memory).
  const int THE_LINES_PER_CHECK = 1 << 14;

  //! Node of the current sub-mesh for each distinct corner triple met.
  class CornerMap
  {
  public:
    CornerMap() : mySize(0) { myCells.resize(1024); clearCells(); }

    //! The node bound to the triple, or -1 after binding theNewNode to it.
    int FindOrBind(const int thePos, const int theUV, const int theNorm, const int theNewNode)
    {
      if (theUV < 0 && theNorm < 0)
      {
        // A corner with a position alone, the common case, is looked up by
        // the position's index: faces mostly reuse nearby positions, which
        // stay in cache, where the hashed triples would not.
        if (size_t(thePos) >= myByPos.size())
          myByPos.resize(std::max(size_t(thePos) + 1, myByPos.size() * 2), -1);
        int& aNode = myByPos[size_t(thePos)];
        if (aNode >= 0)
          return aNode;
        aNode = theNewNode;
        myByPosUsed.push_back(thePos);
        return -1;
      }
      if ((mySize + 1) * 2 > myCells.size())
        grow();
      size_t aMask = myCells.size() - 1;
      size_t anIndex = hash(thePos, theUV, theNorm) & aMask;
      for (;;)
      {
        Cell& aCell = myCells[anIndex];
        if (aCell.Node < 0)
        {
          aCell = Cell{thePos, theUV, theNorm, theNewNode};
          ++mySize;
          return -1;
        }
        if (aCell.Pos == thePos && aCell.UV == theUV && aCell.Norm == theNorm)
          return aCell.Node;
        anIndex = (anIndex + 1) & aMask;
      }
    }

    //! Forgets every binding; a table grown for a big sub-mesh shrinks back.
    void Clear()
    {
      if (myCells.size() > 4096 && mySize * 8 < myCells.size())
        myCells.assign(1024, Cell());
      clearCells();
      mySize = 0;
      for (const int aPos : myByPosUsed)
        myByPos[size_t(aPos)] = -1;
      myByPosUsed.clear();
    }

    size_t MemorySize() const
    {
      return myCells.size() * sizeof(Cell) + (myByPos.capacity() + myByPosUsed.capacity()) * sizeof(int);
    }

  private:
    struct Cell
    {
      int Pos = 0, UV = 0, Norm = 0, Node = -1;
    };

    static size_t hash(const int thePos, const int theUV, const int theNorm)
    {
      std::uint64_t aKey = std::uint64_t(std::uint32_t(thePos)) * 0x9E3779B97F4A7C15ULL;
      aKey ^= (std::uint64_t(std::uint32_t(theUV)) + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
      aKey ^= (std::uint64_t(std::uint32_t(theNorm)) + 0x165667B19E3779F9ULL) * 0x94D049BB133111EBULL;
      return size_t(aKey ^ (aKey >> 29));
    }

    void clearCells()
    {
      for (Cell& aCell : myCells)
        aCell.Node = -1;
    }

    void grow()
    {
      std::vector<Cell> anOld;
      anOld.swap(myCells);
      myCells.assign(anOld.size() * 2, Cell());
      mySize = 0;
      for (const Cell& aCell : anOld)
      {
        if (aCell.Node >= 0)
          FindOrBind(aCell.Pos, aCell.UV, aCell.Norm, aCell.Node);
      }
    }

  private:
    std::vector<Cell> myCells;
    size_t mySize;
    std::vector<int> myByPos;     //!< node of each position used alone, -1 where none
    std::vector<int> myByPosUsed; //!< positions bound in myByPos
  };

  //! Index into a list of theSize from an OBJ index (from 1, or negative
  //! from the end); -1 when outside.
  inline int listIndex(const int theObjIndex, const size_t theSize)
  {
    if (theObjIndex > 0)
      return size_t(theObjIndex) <= theSize ? theObjIndex - 1 : -1;
    if (theObjIndex < 0)
      return size_t(-(std::int64_t)theObjIndex) <= theSize ? int(std::int64_t(theSize) + theObjIndex) : -1;
    return -1;
  }

  //! Word at thePos: "v", "vt", "usemtl"... thePos must point to a non-blank.
  inline bool isKeyword(const char* thePos, const char* theWord, const size_t theLength)
  {
    return std::strncmp(thePos, theWord, theLength) == 0
        && (thePos[theLength] == ' ' || thePos[theLength] == '\t' || thePos[theLength] == '\0');
  }

  //! The rest of a line without blanks at both ends.
  TCollection_AsciiString trimmedText(const char* thePos)
  {
    const char* aStart = RWObj_Tools::SkipBlanks(thePos);
    const char* anEnd = aStart + std::strlen(aStart);
    while (anEnd > aStart && (RWObj_Tools::IsBlank(anEnd[-1]) || anEnd[-1] == '\r'))
      --anEnd;
    return TCollection_AsciiString(std::string(aStart, anEnd).c_str());
  }
}

//! State of one reading.
struct RWObj_Reader::ReadContext
{
  TCollection_AsciiString Path;
  RWMesh_ModelFolder Folder;
  FILE* File = nullptr;
  std::int64_t FileSize = 0;
  std::int64_t FilePos = 0;
  Standard_Boolean ToProbe = Standard_False;
  CornerMap Corners;
  std::vector<int> FaceNodes;
  Standard_Integer NbNodes = 0;       // nodes of the current sub-mesh
  Standard_Integer NbElems = 0;       // elements of the current sub-mesh
  std::int64_t NbAllNodes = 0;        // nodes of the closed sub-meshes
  std::int64_t NbAllElems = 0;
  std::int64_t NbLines = 0;
  Standard_Integer NbBadFaces = 0;    // faces with a corner out of range
  Standard_Integer NbBadNumbers = 0;  // vertex lines with missing numbers
  Standard_Integer NbSmallFaces = 0;  // faces with fewer than three corners
  NCollection_IndexedMap<TCollection_AsciiString> MissingMaterials;
  Standard_Boolean IsHeader = Standard_True; // still in the leading comments
  Standard_Boolean IsStopped = Standard_False;
  Standard_Boolean IsFailed = Standard_False;
  quorvane::handle<Message_ProgressIndicator> Progress;
  std::unique_ptr<Message_ProgressSentry> PSentry;
  OSD_Timer Timer;
  Standard_Real LastCheck = -1.0; // the first look comes at once, the next ones a second apart
  std::int64_t DoneMiB = 0;

  explicit ReadContext(const TCollection_AsciiString& thePath)
  : Path(thePath), Folder(RWMesh_ModelFolder::FolderOf(thePath)) {}
};

RWObj_Reader::RWObj_Reader()
: myMemLimitBytes(Standard_Size(-1)),
  myNbProbeNodes(0),
  myNbProbeElems(0),
  myIsSinglePrecision(Standard_False)
{
}

void RWObj_Reader::reset()
{
  myActiveSubMesh = RWObj_SubMesh();
  myMaterials.Clear();
  myExternalFiles.Clear();
  myFileComments.Clear();
  myNbProbeNodes = 0;
  myNbProbeElems = 0;
  std::vector<gp_Pnt>().swap(myObjVerts);
  std::vector<Graphic3d_Vec3>().swap(myObjVertsVec3f);
  std::vector<Graphic3d_Vec2>().swap(myObjVertsUV);
  std::vector<Graphic3d_Vec3>().swap(myObjNorms);
}

Standard_Boolean RWObj_Reader::read(const TCollection_AsciiString& theFile,
                                    const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                    const Standard_Boolean theToProbe)
{
  reset();
  Standard_CLocaleSentry aLocaleSentry;
  const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();

  ReadContext aCtx(theFile);
  aCtx.ToProbe = theToProbe;
  aCtx.Progress = theProgress;
  aCtx.File = OSD_TextFile::Open(theFile.ToCString());
  if (aCtx.File == nullptr)
  {
    aMessenger->Send(TCollection_AsciiString("File '") + theFile + "' is not found!", Message_Fail);
    return Standard_False;
  }
  if (::fseeko(aCtx.File, 0, SEEK_END) == 0)
  {
    aCtx.FileSize = ::ftello(aCtx.File);
    ::fseeko(aCtx.File, 0, SEEK_SET);
  }
  if (aCtx.FileSize <= 0)
  {
    std::fclose(aCtx.File);
    aMessenger->Send(TCollection_AsciiString("File '") + theFile + "' is empty!", Message_Fail);
    return Standard_False;
  }

  const Standard_Boolean isRead = readLines(aCtx);
  aCtx.PSentry.reset();
  std::fclose(aCtx.File);
  aCtx.File = nullptr;
  if (theToProbe)
    return isRead;

  // What was read before a failure still becomes a mesh: the caller
  // decides whether a partial result is kept.
  const Standard_Boolean isClosed = closeSubMesh(aCtx, RWObj_SubMeshReason_EndOfFile);

  const TCollection_AsciiString aPrefix = TCollection_AsciiString("OBJ file '") + theFile + "': ";
  if (aCtx.NbBadFaces > 0)
    aMessenger->Send(aPrefix + aCtx.NbBadFaces + " faces with vertex indices out of range were skipped",
                     Message_Warning);
  if (aCtx.NbSmallFaces > 0)
    aMessenger->Send(aPrefix + aCtx.NbSmallFaces + " faces with fewer than three vertices were skipped",
                     Message_Warning);
  if (aCtx.NbBadNumbers > 0)
    aMessenger->Send(aPrefix + aCtx.NbBadNumbers + " vertex lines with unreadable numbers were skipped",
                     Message_Warning);
  for (Standard_Integer i = 1; i <= aCtx.MissingMaterials.Extent(); ++i)
    aMessenger->Send(aPrefix + "material '" + aCtx.MissingMaterials.FindKey(i) + "' is not defined",
                     Message_Warning);

  if (!isRead || !isClosed || aCtx.IsFailed)
    return Standard_False;
  if (aCtx.NbAllElems == 0)
  {
    aMessenger->Send(TCollection_AsciiString("File '") + theFile + "' has no mesh faces!", Message_Fail);
    return Standard_False;
  }
  return Standard_True;
}

//! One piece of the text, whole lines only, and what its lines hold in
//! file order. Numbers and corner indices are parsed here, on any thread;
//! what depends on the lines before (list sizes, names, sub-meshes) is left
//! to the sequential pass.
struct RWObj_Reader::ParsedChunk
{
  enum Kind : unsigned char
  {
    Kind_Blank,
    Kind_Comment,     //!< text after "#"
    Kind_Vertex,      //!< three reals
    Kind_UV,          //!< two floats
    Kind_Normal,      //!< three floats
    Kind_Face,        //!< corners
    Kind_Object,      //!< text after the keyword
    Kind_Group,
    Kind_Material,
    Kind_MaterialLib,
    Kind_Other,       //!< nothing to mesh, but not a header comment either
    Kind_BadNumbers = 0x80 //!< flag: a vertex line with unreadable numbers
  };

  char* Begin = nullptr;
  char* End = nullptr;
  std::vector<unsigned char> Kinds;  //!< one per line
  std::vector<const char*> Texts;    //!< one per line of a kind with text
  std::vector<double> Reals;         //!< positions, converted
  std::vector<float> Floats;         //!< texture coordinates and converted normals
  //! Per face: the corner count (negative, -1 - count, when a corner could
  //! not be parsed; the corners before it are kept), then index triples as
  //! written (0 for an absent part).
  std::vector<int> Corners;

  void Clear()
  {
    Kinds.clear();
    Texts.clear();
    Reals.clear();
    Floats.clear();
    Corners.clear();
  }
};

namespace
{
  inline bool isLineEnd(const char theChar) { return theChar == '\n' || theChar == '\r'; }

  //! Just past the line end at or after thePos (and its LF after a CR).
  inline char* nextLine(char* thePos, char* theEnd)
  {
    while (thePos != theEnd && !isLineEnd(*thePos))
      ++thePos;
    if (thePos == theEnd)
      return theEnd;
    if (*thePos == '\r' && thePos + 1 != theEnd && thePos[1] == '\n')
      return thePos + 2;
    return thePos + 1;
  }

  //! Parses the corners of a face line into theCorners; false when a corner
  //! could not be parsed (the ones before it are kept).
  bool parseCorners(const char* theLine, std::vector<int>& theCorners)
  {
    const char* aPos = theLine;
    for (;;)
    {
      aPos = RWObj_Tools::SkipBlanks(aPos);
      if (*aPos == '\0' || *aPos == '#')
        return true;
      int aPosIndex = 0, aUVIndex = 0, aNormIndex = 0;
      const char* aNext = aPos;
      if (!RWObj_Tools::ReadInt(aPos, aNext, aPosIndex))
        return false;
      aPos = aNext;
      if (*aPos == '/')
      {
        ++aPos;
        // "p//n" and "p/t/" leave a part empty; a blank ends the corner.
        if (*aPos != '/' && !RWObj_Tools::IsBlank(*aPos))
        {
          if (RWObj_Tools::ReadInt(aPos, aNext, aUVIndex))
            aPos = aNext;
          else if (*aPos != '/' && !RWObj_Tools::IsBlank(*aPos) && *aPos != '\0')
            return false;
        }
        if (*aPos == '/')
        {
          ++aPos;
          if (!RWObj_Tools::IsBlank(*aPos) && RWObj_Tools::ReadInt(aPos, aNext, aNormIndex))
            aPos = aNext;
        }
      }
      if (*aPos != '\0' && !RWObj_Tools::IsBlank(*aPos) && *aPos != '#')
        return false;
      theCorners.push_back(aPosIndex);
      theCorners.push_back(aUVIndex);
      theCorners.push_back(aNormIndex);
    }
  }

  //! The default piece parsed on one thread.
  const Standard_Size THE_CHUNK = 32 * 1024;
  const Standard_Size THE_CHUNKS_PER_BLOCK = THE_READ_BLOCK / THE_CHUNK;
}

void RWObj_Reader::parseChunk(ParsedChunk& theChunk, const Standard_Boolean theToProbe) const
{
  theChunk.Clear();
  for (char* aLine = theChunk.Begin; aLine != theChunk.End;)
  {
    char* anEnd = aLine;
    while (anEnd != theChunk.End && !isLineEnd(*anEnd))
      ++anEnd;
    char* const aNext = nextLine(anEnd, theChunk.End);
    // The block keeps a spare byte after its last line for this.
    *anEnd = '\0';
    const char* aPos = RWObj_Tools::SkipBlanks(aLine);
    aLine = aNext;

    if (*aPos == '\0')
    {
      theChunk.Kinds.push_back(ParsedChunk::Kind_Blank);
      continue;
    }
    if (*aPos == '#')
    {
      theChunk.Kinds.push_back(ParsedChunk::Kind_Comment);
      theChunk.Texts.push_back(aPos + 1);
      continue;
    }
    if (aPos[0] == 'v')
    {
      const char aKind = aPos[1];
      if (aKind == ' ' || aKind == '\t')
      {
        unsigned char aFlags = 0;
        if (!theToProbe)
        {
          const char* aNextNum = aPos + 1;
          gp_XYZ aXYZ;
          bool isOk = true;
          for (int aCoord = 1; aCoord <= 3 && isOk; ++aCoord)
          {
            const char* aStart = aNextNum;
            aXYZ.SetCoord(aCoord, RWObj_Tools::ReadReal(aStart, aNextNum));
            isOk = aNextNum != aStart;
          }
          if (!isOk)
            aFlags = ParsedChunk::Kind_BadNumbers;
          myCSTrsf.TransformPosition(aXYZ);
          theChunk.Reals.insert(theChunk.Reals.end(), {aXYZ.X(), aXYZ.Y(), aXYZ.Z()});
        }
        theChunk.Kinds.push_back(ParsedChunk::Kind_Vertex | aFlags);
        continue;
      }
      if (aKind == 't' && RWObj_Tools::IsBlank(aPos[2]))
      {
        unsigned char aFlags = 0;
        if (!theToProbe)
        {
          const char* aNextNum = aPos + 2;
          const char* aStart = aNextNum;
          const float anU = float(RWObj_Tools::ReadReal(aStart, aNextNum));
          aStart = aNextNum;
          const float aV = float(RWObj_Tools::ReadReal(aStart, aNextNum));
          if (aNextNum == aStart)
            aFlags = ParsedChunk::Kind_BadNumbers;
          theChunk.Floats.insert(theChunk.Floats.end(), {anU, aV});
        }
        theChunk.Kinds.push_back(ParsedChunk::Kind_UV | aFlags);
        continue;
      }
      if (aKind == 'n' && RWObj_Tools::IsBlank(aPos[2]))
      {
        unsigned char aFlags = 0;
        if (!theToProbe)
        {
          const char* aNextNum = aPos + 2;
          Graphic3d_Vec3 aNorm;
          bool isOk = true;
          for (int aCoord = 0; aCoord < 3 && isOk; ++aCoord)
          {
            const char* aStart = aNextNum;
            aNorm[aCoord] = float(RWObj_Tools::ReadReal(aStart, aNextNum));
            isOk = aNextNum != aStart;
          }
          if (!isOk)
            aFlags = ParsedChunk::Kind_BadNumbers;
          myCSTrsf.TransformNormal(aNorm);
          theChunk.Floats.insert(theChunk.Floats.end(), {aNorm.x(), aNorm.y(), aNorm.z()});
        }
        theChunk.Kinds.push_back(ParsedChunk::Kind_Normal | aFlags);
        continue;
      }
    }
    else if (aPos[0] == 'f' && RWObj_Tools::IsBlank(aPos[1]))
    {
      theChunk.Kinds.push_back(ParsedChunk::Kind_Face);
      if (theToProbe)
        continue;
      const size_t aHead = theChunk.Corners.size();
      theChunk.Corners.push_back(0);
      const bool isParsed = parseCorners(aPos + 1, theChunk.Corners);
      const int aNbCorners = int((theChunk.Corners.size() - aHead - 1) / 3);
      theChunk.Corners[aHead] = isParsed ? aNbCorners : -1 - aNbCorners;
      continue;
    }
    else
    {
      static const struct
      {
        const char* Word;
        size_t Length;
        ParsedChunk::Kind Kind;
      } THE_WORDS[] = {{"o", 1, ParsedChunk::Kind_Object},
                       {"g", 1, ParsedChunk::Kind_Group},
                       {"usemtl", 6, ParsedChunk::Kind_Material},
                       {"mtllib", 6, ParsedChunk::Kind_MaterialLib}};
      bool isNamed = false;
      for (const auto& aWord : THE_WORDS)
      {
        if (isKeyword(aPos, aWord.Word, aWord.Length))
        {
          theChunk.Kinds.push_back(aWord.Kind);
          theChunk.Texts.push_back(aPos + aWord.Length);
          isNamed = true;
          break;
        }
      }
      if (isNamed)
        continue;
    }
    // Smoothing groups, lines, points, curves and surfaces: nothing to mesh.
    theChunk.Kinds.push_back(ParsedChunk::Kind_Other);
  }
}

Standard_Boolean RWObj_Reader::readLines(ReadContext& theCtx)
{
  const Standard_Size aChunkSize = myChunkSize > 0 ? myChunkSize : THE_CHUNK;
  const Standard_Size aBlockSize =
    std::min<Standard_Size>(std::min(aChunkSize, THE_READ_BLOCK / THE_CHUNKS_PER_BLOCK) * THE_CHUNKS_PER_BLOCK,
                            Standard_Size(theCtx.FileSize) + 1);
  const std::int64_t aNbMiB = theCtx.FileSize / (1024 * 1024) + 1;
  theCtx.PSentry.reset(new Message_ProgressSentry(theCtx.Progress, "Reading text OBJ file", 0, Standard_Real(aNbMiB), 1));
  theCtx.Timer.Start();

  // The block holds the unfinished last line of the previous read, then
  // the new bytes and one spare byte to end the file's last line.
  std::vector<char> aBlock;
  std::vector<ParsedChunk> aChunks(THE_CHUNKS_PER_BLOCK + 1);
  Standard_Size aHeld = 0;
  for (bool isEnd = false; !isEnd;)
  {
    const Standard_Size aNeeded = aHeld + aBlockSize + 1;
    if (aBlock.size() < aNeeded)
    {
      // A line longer than the block grows it geometrically, not block by block.
      aBlock.reserve(std::max(aNeeded, aBlock.size() * 2));
      aBlock.resize(aNeeded);
    }
    const Standard_Size aRead = std::fread(aBlock.data() + aHeld, 1, aBlockSize, theCtx.File);
    theCtx.FilePos += std::int64_t(aRead);
    isEnd = aRead < aBlockSize;
    const Standard_Size aSize = aHeld + aRead;
    if (aSize == 0)
      break;

    // Whole lines only; a CR closing the bytes may have its LF still to come.
    Standard_Size aCut = aSize;
    if (!isEnd)
    {
      aCut = 0;
      for (Standard_Size aPos = aSize; aPos > 0; --aPos)
      {
        const char aChar = aBlock[aPos - 1];
        if (aChar == '\n' || (aChar == '\r' && aPos < aSize))
        {
          aCut = aPos;
          break;
        }
      }
      if (aCut == 0)
      {
        aHeld = aSize;
        continue;
      }
    }

    // Pieces of about the chunk size, each ending at a line end.
    char* const aBegin = aBlock.data();
    char* const anEnd = aBegin + aCut;
    size_t aNbChunks = 0;
    for (char* aPos = aBegin; aPos != anEnd; ++aNbChunks)
    {
      if (aNbChunks == aChunks.size())
        aChunks.emplace_back();
      aChunks[aNbChunks].Begin = aPos;
      aPos = Standard_Size(anEnd - aPos) <= aChunkSize ? anEnd : nextLine(aPos + aChunkSize - 1, anEnd);
      aChunks[aNbChunks].End = aPos;
    }
    OSD_Parallel::For(0, Standard_Integer(aNbChunks), [&](const Standard_Integer theIndex) {
      parseChunk(aChunks[size_t(theIndex)], theCtx.ToProbe);
    });
    for (size_t aChunk = 0; aChunk < aNbChunks; ++aChunk)
    {
      if (!applyChunk(theCtx, aChunks[aChunk]))
        return Standard_False;
    }

    aHeld = aSize - aCut;
    std::memmove(aBegin, aBegin + aCut, aHeld);
  }

  return !theCtx.IsFailed;
}

Standard_Boolean RWObj_Reader::applyChunk(ReadContext& theCtx, const ParsedChunk& theChunk)
{
  const char* const* aText = theChunk.Texts.data();
  const double* aReal = theChunk.Reals.data();
  const float* aFloat = theChunk.Floats.data();
  const int* aCorner = theChunk.Corners.data();
  for (const unsigned char aKindFlags : theChunk.Kinds)
  {
    if ((++theCtx.NbLines % THE_LINES_PER_CHECK) == 0)
    {
      const Standard_Real anElapsed = theCtx.Timer.ElapsedTime();
      if (anElapsed - theCtx.LastCheck >= 1.0)
      {
        theCtx.LastCheck = anElapsed;
        // Whole MiB of file position walked since the last look.
        const std::int64_t aPosMiB = theCtx.FilePos / (1024 * 1024);
        if (aPosMiB > theCtx.DoneMiB)
        {
          theCtx.PSentry->Next(Standard_Real(aPosMiB - theCtx.DoneMiB));
          theCtx.DoneMiB = aPosMiB;
        }
        if (theCtx.PSentry->UserBreak())
        {
          theCtx.IsStopped = Standard_True;
          return Standard_False;
        }
      }
      if (!theCtx.ToProbe && !checkMemory(theCtx))
        return Standard_False;
    }

    const ParsedChunk::Kind aKind = ParsedChunk::Kind(aKindFlags & ~ParsedChunk::Kind_BadNumbers);
    const bool hasBadNumbers = (aKindFlags & ParsedChunk::Kind_BadNumbers) != 0;
    switch (aKind)
    {
      case ParsedChunk::Kind_Blank:
        continue;
      case ParsedChunk::Kind_Comment:
      {
        const char* aComment = *aText++;
        if (theCtx.IsHeader)
        {
          if (!myFileComments.IsEmpty())
            myFileComments += "\n";
          myFileComments += trimmedText(aComment);
        }
        continue;
      }
      default:
        break;
    }
    theCtx.IsHeader = Standard_False;

    switch (aKind)
    {
      case ParsedChunk::Kind_Vertex:
      {
        ++myNbProbeNodes;
        if (theCtx.ToProbe)
          continue;
        if (hasBadNumbers)
          ++theCtx.NbBadNumbers;
        // A vertex is kept even when unreadable, so that the indices of the
        // following faces still point where the file meant.
        if (myIsSinglePrecision)
          myObjVertsVec3f.push_back(Graphic3d_Vec3(float(aReal[0]), float(aReal[1]), float(aReal[2])));
        else
          myObjVerts.push_back(gp_Pnt(aReal[0], aReal[1], aReal[2]));
        aReal += 3;
        continue;
      }
      case ParsedChunk::Kind_UV:
      {
        if (theCtx.ToProbe)
          continue;
        if (hasBadNumbers)
          ++theCtx.NbBadNumbers;
        myObjVertsUV.push_back(Graphic3d_Vec2(aFloat[0], aFloat[1]));
        aFloat += 2;
        continue;
      }
      case ParsedChunk::Kind_Normal:
      {
        if (theCtx.ToProbe)
          continue;
        if (hasBadNumbers)
          ++theCtx.NbBadNumbers;
        myObjNorms.push_back(Graphic3d_Vec3(aFloat[0], aFloat[1], aFloat[2]));
        aFloat += 3;
        continue;
      }
      case ParsedChunk::Kind_Face:
      {
        ++myNbProbeElems;
        if (theCtx.ToProbe)
          continue;
        const int aHead = *aCorner++;
        const int aNbCorners = aHead >= 0 ? aHead : -1 - aHead;
        if (!readFace(theCtx, aCorner, aNbCorners, aHead < 0))
          return Standard_False;
        aCorner += 3 * aNbCorners;
        continue;
      }
      case ParsedChunk::Kind_Object:
      {
        const char* aName = *aText++;
        if (theCtx.ToProbe)
          continue;
        if (!closeSubMesh(theCtx, RWObj_SubMeshReason_NewObject))
          return Standard_False;
        myActiveSubMesh.Object = trimmedText(aName);
        // A group does not outlive its object.
        myActiveSubMesh.Group.Clear();
        continue;
      }
      case ParsedChunk::Kind_Group:
      {
        const char* aName = *aText++;
        if (theCtx.ToProbe)
          continue;
        const TCollection_AsciiString aGroup = trimmedText(aName);
        if (aGroup != myActiveSubMesh.Group)
        {
          if (!closeSubMesh(theCtx, RWObj_SubMeshReason_NewGroup))
            return Standard_False;
          myActiveSubMesh.Group = aGroup;
        }
        continue;
      }
      case ParsedChunk::Kind_Material:
      {
        const char* aName = *aText++;
        if (theCtx.ToProbe)
          continue;
        const TCollection_AsciiString aMaterial = trimmedText(aName);
        if (aMaterial != myActiveSubMesh.Material)
        {
          if (!closeSubMesh(theCtx, RWObj_SubMeshReason_NewMaterial))
            return Standard_False;
          myActiveSubMesh.Material = aMaterial;
          if (!aMaterial.IsEmpty() && !myMaterials.IsBound(aMaterial))
            theCtx.MissingMaterials.Add(aMaterial);
        }
        continue;
      }
      case ParsedChunk::Kind_MaterialLib:
        readMaterialLibraries(theCtx, *aText++);
        continue;
      default:
        continue;
    }
  }
  return !theCtx.IsFailed;
}

void RWObj_Reader::readMaterialLibraries(ReadContext& theCtx, const char* theArgs)
{
  // Several libraries may follow on one line; a single name may also hold
  // blanks, so the whole rest is tried first.
  NCollection_Sequence<TCollection_AsciiString> aNames;
  const TCollection_AsciiString aWhole = trimmedText(theArgs);
  TCollection_AsciiString aResolved;
  if (aWhole.IsEmpty())
    return;
  const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
  if (theCtx.Folder.Resolve(aWhole, aResolved) == RWMesh_ModelFolder::Status_OK)
  {
    aNames.Append(aWhole);
  }
  else
  {
    const char* aPos = aWhole.ToCString();
    while (*aPos != '\0')
    {
      aPos = RWObj_Tools::SkipBlanks(aPos);
      const char* anEnd = aPos;
      while (*anEnd != '\0' && !RWObj_Tools::IsBlank(*anEnd))
        ++anEnd;
      if (anEnd != aPos)
        aNames.Append(TCollection_AsciiString(std::string(aPos, anEnd).c_str()));
      aPos = anEnd;
    }
  }

  for (NCollection_Sequence<TCollection_AsciiString>::Iterator aName(aNames); aName.More(); aName.Next())
  {
    const RWMesh_ModelFolder::Status aStatus = theCtx.Folder.Resolve(aName.Value(), aResolved);
    if (aStatus != RWMesh_ModelFolder::Status_OK)
    {
      aMessenger->Send(TCollection_AsciiString("OBJ file '") + theCtx.Path + "': material library '" + aName.Value()
                         + "' is not read: " + RWMesh_ModelFolder::StatusText(aStatus),
                       Message_Warning);
      continue;
    }
    if (myExternalFiles.Contains(aResolved))
      continue;
    myExternalFiles.Add(aResolved);
    if (theCtx.ToProbe)
      continue;
    RWObj_MtlReader aMtlReader(myMaterials, myExternalFiles);
    if (!aMtlReader.Read(aResolved))
    {
      aMessenger->Send(TCollection_AsciiString("OBJ file '") + theCtx.Path + "': material library '" + aResolved
                         + "' cannot be read",
                       Message_Warning);
    }
  }
}

Standard_Boolean RWObj_Reader::readFace(ReadContext& theCtx, const int* theCorners, const int theNbCorners,
                                        const bool theIsBad)
{
  std::vector<int>& aNodes = theCtx.FaceNodes;
  aNodes.clear();
  const size_t aNbVerts = myIsSinglePrecision ? myObjVertsVec3f.size() : myObjVerts.size();
  // Corners are checked and bound in turn: the ones before a bad corner
  // keep their nodes although the face is skipped.
  bool isBad = theIsBad;
  for (int aCornerIter = 0; aCornerIter < theNbCorners; ++aCornerIter)
  {
    const int aPosIndex = theCorners[3 * aCornerIter];
    const int aUVIndex = theCorners[3 * aCornerIter + 1];
    const int aNormIndex = theCorners[3 * aCornerIter + 2];
    const int aVert = listIndex(aPosIndex, aNbVerts);
    const int aUV = aUVIndex != 0 ? listIndex(aUVIndex, myObjVertsUV.size()) : -1;
    const int aNorm = aNormIndex != 0 ? listIndex(aNormIndex, myObjNorms.size()) : -1;
    if (aVert < 0 || (aUVIndex != 0 && aUV < 0) || (aNormIndex != 0 && aNorm < 0))
    {
      isBad = true;
      break;
    }

    int aNode = theCtx.Corners.FindOrBind(aVert, aUV, aNorm, theCtx.NbNodes);
    if (aNode < 0)
    {
      const gp_Pnt aPnt = myIsSinglePrecision ? gp_Pnt(myObjVertsVec3f[aVert].x(), myObjVertsVec3f[aVert].y(),
                                                       myObjVertsVec3f[aVert].z())
                                              : myObjVerts[aVert];
      aNode = addNode(aPnt);
      ++theCtx.NbNodes;
      if (aNorm >= 0)
        setNodeNormal(aNode, myObjNorms[aNorm]);
      if (aUV >= 0)
        setNodeUV(aNode, myObjVertsUV[aUV]);
    }
    aNodes.push_back(aNode);
  }

  if (isBad)
  {
    ++theCtx.NbBadFaces;
    return Standard_True;
  }
  const int aNbCorners = int(aNodes.size());
  if (aNbCorners < 3)
  {
    ++theCtx.NbSmallFaces;
    return Standard_True;
  }
  if (aNbCorners == 3)
  {
    addElement(aNodes[0], aNodes[1], aNodes[2], -1);
    ++theCtx.NbElems;
  }
  else if (aNbCorners == 4)
  {
    addElement(aNodes[0], aNodes[1], aNodes[2], aNodes[3]);
    ++theCtx.NbElems;
  }
  else
  {
    triangulatePolygon(aNodes.data(), aNbCorners);
    theCtx.NbElems += aNbCorners - 2;
  }
  return Standard_True;
}

void RWObj_Reader::triangulatePolygon(const Standard_Integer* theNodes, const Standard_Integer theNbNodes)
{
  if (theNbNodes < 3)
    return;
  std::vector<gp_XYZ> aPnts;
  std::vector<std::array<int, 3>> aTris;
  if (theNbNodes <= RWObj_Tools::THE_MAX_EAR_CLIPPING)
  {
    aPnts.resize(size_t(theNbNodes));
    for (int i = 0; i < theNbNodes; ++i)
      aPnts[size_t(i)] = getNode(theNodes[i]).XYZ();
  }
  RWObj_Tools::TriangulatePolygon(aPnts.data(), theNbNodes, aTris);
  for (const std::array<int, 3>& aTri : aTris)
    addElement(theNodes[aTri[0]], theNodes[aTri[1]], theNodes[aTri[2]], -1);
}

Standard_Boolean RWObj_Reader::checkMemory(ReadContext& theCtx)
{
  if (myMemLimitBytes == Standard_Size(-1))
    return Standard_True;
  const std::int64_t aNbNodes = theCtx.NbAllNodes + theCtx.NbNodes;
  const std::int64_t aNbElems = theCtx.NbAllElems + theCtx.NbElems;
  // File lists as held here, plus what a receiver keeps per node (position,
  // normal, texture coordinate) and per element (four indices).
  const std::uint64_t aBytes = std::uint64_t(myObjVerts.capacity()) * sizeof(gp_Pnt)
                             + std::uint64_t(myObjVertsVec3f.capacity()) * sizeof(Graphic3d_Vec3)
                             + std::uint64_t(myObjVertsUV.capacity()) * sizeof(Graphic3d_Vec2)
                             + std::uint64_t(myObjNorms.capacity()) * sizeof(Graphic3d_Vec3)
                             + theCtx.Corners.MemorySize() + std::uint64_t(aNbNodes) * 32u + std::uint64_t(aNbElems) * 16u;
  if (aBytes <= std::uint64_t(myMemLimitBytes))
    return Standard_True;
  Message::DefaultMessenger()->Send(TCollection_AsciiString("OBJ file '") + theCtx.Path + "' contains more than "
                                      + TCollection_AsciiString(Standard_Integer(std::min<std::int64_t>(aNbElems, 2147483647)))
                                      + " elements and "
                                      + TCollection_AsciiString(Standard_Integer(
                                        std::min<std::int64_t>(std::max<std::int64_t>(aNbNodes, myNbProbeNodes), 2147483647)))
                                      + " vertices" + "\nwhich does not fit into "
                                      + TCollection_AsciiString(Standard_Integer(myMemLimitBytes / (1024 * 1024)))
                                      + " MiB limit." + "\nMesh data will be truncated!",
                                    Message_Fail);
  theCtx.IsFailed = Standard_True;
  return Standard_False;
}

Standard_Boolean RWObj_Reader::closeSubMesh(ReadContext& theCtx, const RWObj_SubMeshReason theReason)
{
  if (theCtx.NbNodes == 0 && theCtx.NbElems == 0 && theReason != RWObj_SubMeshReason_EndOfFile)
    return Standard_True;
  if (theCtx.NbElems > 0 && !checkMemory(theCtx))
  {
    // The nodes of this sub-mesh are already held by the receiver: hand
    // them over so that a partial result keeps them.
    addMesh(myActiveSubMesh, RWObj_SubMeshReason_EndOfFile);
    return Standard_False;
  }
  theCtx.NbAllNodes += theCtx.NbNodes;
  theCtx.NbAllElems += theCtx.NbElems;
  theCtx.NbNodes = 0;
  theCtx.NbElems = 0;
  theCtx.Corners.Clear();
  return addMesh(myActiveSubMesh, theReason);
}
