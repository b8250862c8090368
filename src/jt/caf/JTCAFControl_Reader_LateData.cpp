// Late loading of the mesh faces: each face's placeholder is replaced by
// the triangles of the chosen level, faces spread over the thread pool.
#include "JTCAFControl_Reader.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_ThreadPool.hxx>

#include <algorithm>

class JTCAFControl_Reader::ReaderFunctor
{
public:
  ReaderFunctor(JTCAFControl_Reader& theReader, NCollection_Vector<TopoDS_Face>& theFaces, int theLevel,
                Message_ProgressSentry& theScope, int theNbThreads)
  : myReader(theReader),
    myFaces(theFaces),
    myLevel(theLevel),
    myScope(theScope),
    myStreams(static_cast<size_t>(theNbThreads)),
    myIsMultiThread(theNbThreads > 1)
  {
  }

  void operator()(int theThreadIndex, int theFaceIndex) const
  {
    const TopoDS_Face& aFace = myFaces.Value(theFaceIndex);
    TopLoc_Location aLoc;
    const quorvane::handle<JTCAFControl_Triangulation> aPlaceholder =
      quorvane::handle<JTCAFControl_Triangulation>::DownCast(BRep_Tool::Triangulation(aFace, aLoc));
    // A face already loaded keeps its triangles.
    if (!aPlaceholder.IsNull()
        && !myReader.loadFace(aFace, *aPlaceholder, myLevel, myStreams[size_t(theThreadIndex)]))
      myReader.countUntriangulated(aPlaceholder->Name());
    if (myIsMultiThread)
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      myScope.Next();
    }
    else
      myScope.Next();
  }

private:
  JTCAFControl_Reader& myReader;
  NCollection_Vector<TopoDS_Face>& myFaces;
  int myLevel;
  Message_ProgressSentry& myScope;
  mutable std::mutex myMutex;
  //! One per thread: a thread keeps its file open from face to face.
  mutable std::vector<JtData_SharedIStream> myStreams;
  bool myIsMultiThread;
};

bool JTCAFControl_Reader::readLateData(NCollection_Vector<TopoDS_Face>& theFaces, const TCollection_AsciiString&,
                                       const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const int aNbFaces = theFaces.Length();
  if (aNbFaces == 0)
    return true;
  if (myLodIndex < 0)
  {
    // Nothing is loaded; the placeholders must not reach a document.
    for (int aFace = 0; aFace < aNbFaces; ++aFace)
    {
      TopLoc_Location aLoc;
      const quorvane::handle<JTCAFControl_Triangulation> aPlaceholder =
        quorvane::handle<JTCAFControl_Triangulation>::DownCast(BRep_Tool::Triangulation(theFaces.Value(aFace), aLoc));
      if (aPlaceholder.IsNull())
        continue;
      BRep_Builder().UpdateFace(theFaces.Value(aFace), quorvane::handle<Poly_Triangulation>());
      countUntriangulated(aPlaceholder->Name());
    }
    reportUntriangulated();
    return true;
  }
  loadFaces(theFaces, myLodIndex, theProgress);
  return theProgress.IsNull() || !theProgress->UserBreak();
}

void JTCAFControl_Reader::loadFaces(NCollection_Vector<TopoDS_Face>& theFaces, int theLevel,
                                    const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const int aNbFaces = theFaces.Length();
  Message_ProgressSentry aScope(theProgress, "Loading JT triangulation", 0.0, double(aNbFaces), 1.0);
  // Three faces or fewer are not worth waking the pool. A parallel load
  // takes no more threads than the pool is told to launch by default, so
  // that a limit set on the pool holds here too; a launcher asked for 0
  // threads would take that default, so a load on this thread alone asks
  // for 1.
  const bool isParallel = aNbFaces >= 4 && myToParallel;
  OSD_ThreadPool& aPool = *OSD_ThreadPool::DefaultPool(-1);
  OSD_ThreadPool::Launcher aLauncher(aPool, isParallel ? std::min(aNbFaces, aPool.NbDefaultThreadsToLaunch()) : 1);
  ReaderFunctor aFunctor(*this, theFaces, theLevel, aScope, aLauncher.NbThreads());
  aLauncher.Perform(0, aNbFaces, aFunctor);
  reportUntriangulated();
}

bool JTCAFControl_Reader::loadFace(const TopoDS_Face& theFace, const JTCAFControl_Triangulation& thePlaceholder,
                                   int theLevel, JtData_SharedIStream& theStream)
{
  const quorvane::handle<Poly_Triangulation> aMesh = thePlaceholder.Load(theLevel, myToSkipDegenerates, &theStream);
  BRep_Builder().UpdateFace(theFace, aMesh);
  return !aMesh.IsNull();
}

void JTCAFControl_Reader::countUntriangulated(const TCollection_AsciiString& theName)
{
  std::lock_guard<std::mutex> aLock(myUntriangulatedMutex);
  ++myNbUntriangulated;
  if (static_cast<int>(myUntriangulatedNames.size()) < THE_MAX_NAMED_FACES)
    myUntriangulatedNames.push_back(theName);
}

void JTCAFControl_Reader::countDroppedTriples(const TCollection_AsciiString& theName, int theCount)
{
  std::lock_guard<std::mutex> aLock(myUntriangulatedMutex);
  myNbDroppedTriples += theCount;
  ++myNbDroppedFaces;
  if (static_cast<int>(myDroppedNames.size()) < THE_MAX_NAMED_FACES)
    myDroppedNames.push_back(theName);
}

namespace
{
  //! theCount, theWhat, then the first names and "..." for the rest.
  TCollection_AsciiString listed(int theCount, const char* theWhat, const std::vector<TCollection_AsciiString>& theNames,
                                 int theNbNamed)
  {
    TCollection_AsciiString aText = TCollection_AsciiString(theCount) + theWhat;
    for (size_t aName = 0; aName < theNames.size(); ++aName)
      aText += TCollection_AsciiString(aName == 0 ? "'" : ", '") + theNames[aName] + "'";
    if (theNbNamed > static_cast<int>(theNames.size()))
      aText += ", ...";
    return aText;
  }
}

void JTCAFControl_Reader::reportUntriangulated()
{
  std::lock_guard<std::mutex> aLock(myUntriangulatedMutex);
  if (myNbUntriangulated == 0 && myNbDroppedTriples == 0)
    return;
  TCollection_AsciiString aText = myErrorPrefix;
  if (myNbUntriangulated > 0)
    aText += listed(myNbUntriangulated, " faces are left without triangles: ", myUntriangulatedNames,
                    myNbUntriangulated);
  if (myNbDroppedTriples > 0)
    aText += TCollection_AsciiString(myNbUntriangulated > 0 ? "\n" : "")
           + listed(myNbDroppedTriples, " index triples outside their nodes are left out of: ", myDroppedNames,
                    myNbDroppedFaces);
  Message::DefaultMessenger()->Send(aText, Message_Warning);
  myNbUntriangulated = 0;
  myUntriangulatedNames.clear();
  myNbDroppedTriples = 0;
  myNbDroppedFaces = 0;
  myDroppedNames.clear();
}
