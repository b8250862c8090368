#include <gmsh/GmshWriter.h>

#include <MeshData_VolumeData.h>
#include <common/MeshOutputFile.h>
#include <common/MeshWriterTools.h>
#include <Tools.h>
#include <UnitsTools.h>
#include <ZelDocumentExplorer.h>
#include <ZelExportFaceIterator.h>
#include <FileProperties.h>

#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace
{
  const int THE_NODE_BATCH = 2048;
  const int THE_ELEMENT_BATCH = 2560;

  //! Appends theValue to theBuffer in decimal.
  char* putInt(char* theBuffer, const int64_t theValue)
  {
    return std::to_chars(theBuffer, theBuffer + 24, theValue).ptr;
  }

  //! Nine significant digits: every float coordinate reads back bit-exact.
  char* putReal(char* theBuffer, const double theValue)
  {
    return std::to_chars(theBuffer, theBuffer + 40, theValue, std::chars_format::general, 9).ptr;
  }
}

//! The output file of one perform(): in place of the target once finished.
class GmshWriter::GmshWriterContext : public MeshOutputFile
{
public:
  explicit GmshWriterContext(const TCollection_AsciiString& thePath)
  : MeshOutputFile(thePath), myNodeNumber(0), myElementNumber(0) {}

  bool WriteLine(const char* theText) { return Write(theText, std::strlen(theText)) && Write("\n", 1); }

  //! Comment lines as they are; one saying "$EndComments" would end the
  //! section early, so a blank is put before it (and before any line beginning with '$').
  bool WriteComments(const NCollection_IndexedMap<TCollection_AsciiString>& theLines)
  {
    if (!WriteLine("$Comments"))
      return false;
    for (NCollection_IndexedMap<TCollection_AsciiString>::Iterator anIter(theLines); anIter.More(); anIter.Next())
    {
      const TCollection_AsciiString& aLine = anIter.Value();
      if (!aLine.IsEmpty() && aLine.Value(1) == '$' && !Write(" ", 1))
        return false;
      if (!WriteLine(aLine.ToCString()))
        return false;
    }
    return WriteLine("$EndComments") && WriteLine("");
  }

public:
  int myNodeNumber;
  int myElementNumber;
};

void GmshWriter::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XMSH", "write.gmsh.unit", LengthUnit_MM);
}

GmshWriter::GmshWriter(const quorvane::handle<ZelDocument>& theDocument,
                       const quorvane::handle<AIS_InteractiveContext>& theContext,
                       const FileFormat theFormat,
                       const ZelExport::PartsFilter theFilter)
: ZelExportMesh(theDocument, theContext, theFormat, theFilter),
  myNbNodes(0),
  myNbElements(0)
{
  myUnitScale = UnitsTools::UnitsScaleFactor(UnitsTools::StaticOptionUnits("xstep.quorvane.unit"),
                                              UnitsTools::StaticOptionUnits("write.gmsh.unit"));
}

void GmshWriter::collectInfo()
{
  myNbNodes = 0;
  myNbElements = 0;
  MeshWriterTools::ForEachFace(
    myDocument->Document(), myRoots, myExportedIds,
              [&](const ZelExportFaceIterator& theFace) {
                myNbNodes += theFace.NbNodes();
                myNbElements += theFace.NbElements();
                if (const MeshData_VolumeData* aVolume = dynamic_cast<const MeshData_VolumeData*>(theFace.MeshData().get()))
                  myNbElements += aVolume->myTetrahedra.Length() + aVolume->myPyramids.Length()
                                  + aVolume->myPrisms.Length() + aVolume->myHexahedra.Length();
                return true;
              },
    [] { return false; });
}

bool GmshWriter::perform(const TCollection_AsciiString& thePath,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (!checkHasExportedNodes())
    return false;
  collectInfo();
  if (!checkHasMeshData(myNbNodes, myNbElements))
    return false;

  Standard_CLocaleSentry aLocaleSentry;
  GmshWriterContext aContext(thePath);
  if (!aContext.IsOpen())
    return false;

  NCollection_IndexedMap<TCollection_AsciiString> aComments;
  if (const quorvane::handle<TCollection_HAsciiString>* aText =
        myDocument->FileProps()->Seek(FileProperty::THE_COMMENTS_ID))
  {
    if (!aText->IsNull())
      Tools::SplitLines((*aText)->String(), aComments);
  }
  aComments.Add(TCollection_AsciiString(MeshWriterTools::THE_EXPORT_COMMENT));
  if (!aContext.WriteLine("$MeshFormat") || !aContext.WriteLine("2.0 0 8") || !aContext.WriteLine("$EndMeshFormat")
      || !aContext.WriteLine("") || !aContext.WriteComments(aComments))
    return false;

  Message_ProgressSentry aPSentry(theProgress, "Writing text GMSH file", 0.0, 2.0, 1.0);
  // a failed write leaves the report to the context; a break drops the
  // file without a word
  const auto aStep = [&](const bool theIsWritten, const bool theToFinish) {
    if (!theIsWritten)
      return false;
    if (aPSentry.UserBreak())
    {
      aContext.Discard();
      return false;
    }
    if (theToFinish && !aContext.Finish())
      return false;
    aPSentry.Next();
    return true;
  };
  return aStep(writeVertices(aContext, theProgress), false) && aStep(writeIndices(aContext, theProgress), true);
}

bool GmshWriter::writeVertices(GmshWriterContext& theContext,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  Message_ProgressSentry aPSentry(theProgress, "Vertex data", 0.0, double(myNbNodes), 1.0);
  char aLine[256];
  char* anEnd = putInt(aLine, myNbNodes);
  *anEnd++ = '\n';
  if (!theContext.WriteLine("$Nodes") || !theContext.Write(aLine, size_t(anEnd - aLine)))
    return false;

  bool isOk = true;
  int aNbPending = 0;
  MeshWriterTools::ForEachFace(
    myDocument->Document(), myRoots, myExportedIds,
              [&](const ZelExportFaceIterator& theFace) {
                const gp_Trsf& aTrsf = theFace.Transformation();
                const bool isIdentity = aTrsf.Form() == gp_Identity;
                for (int aNode = theFace.NodeLower(); aNode <= theFace.NodeUpper(); ++aNode)
                {
                  gp_Pnt aPnt = theFace.node(aNode);
                  if (!isIdentity)
                    aPnt.Transform(aTrsf);
                  if (!MeshWriterTools::IsFinite(aPnt.X() * myUnitScale, aPnt.Y() * myUnitScale,
                                                 aPnt.Z() * myUnitScale))
                  {
                    MeshWriterTools::SendNonFiniteFail(theContext.myPath);
                    isOk = false;
                    return false;
                  }
                  char* aPos = putInt(aLine, ++theContext.myNodeNumber);
                  for (int aCoord = 1; aCoord <= 3; ++aCoord)
                  {
                    *aPos++ = ' ';
                    aPos = putReal(aPos, aPnt.Coord(aCoord) * myUnitScale);
                  }
                  *aPos++ = '\n';
                  if (!theContext.Write(aLine, size_t(aPos - aLine)))
                  {
                    isOk = false;
                    return false;
                  }
                  if (++aNbPending == THE_NODE_BATCH)
                  {
                    aPSentry.Next(double(aNbPending));
                    aNbPending = 0;
                    if (aPSentry.UserBreak())
                      return false;
                  }
                }
                return true;
              },
    [&] { return aPSentry.UserBreak(); });
  if (!isOk)
    return false;
  return theContext.WriteLine("$EndNodes") && theContext.WriteLine("");
}

bool GmshWriter::writeIndices(GmshWriterContext& theContext,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  Message_ProgressSentry aPSentry(theProgress, "Index data", 0.0, double(myNbElements), 1.0);
  char aLine[512];
  char* anEnd = putInt(aLine, myNbElements);
  *anEnd++ = '\n';
  if (!theContext.WriteLine("$Elements") || !theContext.Write(aLine, size_t(anEnd - aLine)))
    return false;

  bool isOk = true;
  int aNbPending = 0;
  int aFirstNode = 1;
  // writes one element line: number, type, no tags, node numbers
  const auto aWriteElement = [&](const int theType, const int* theNodes, const int theNbNodes, const int theShift) {
    char* aPos = putInt(aLine, ++theContext.myElementNumber);
    *aPos++ = ' ';
    aPos = putInt(aPos, theType);
    *aPos++ = ' ';
    *aPos++ = '0';
    for (int aNode = 0; aNode < theNbNodes; ++aNode)
    {
      *aPos++ = ' ';
      aPos = putInt(aPos, int64_t(theNodes[aNode]) + theShift);
    }
    *aPos++ = '\n';
    return theContext.Write(aLine, size_t(aPos - aLine));
  };
  MeshWriterTools::ForEachFace(
    myDocument->Document(), myRoots, myExportedIds, [&](const ZelExportFaceIterator& theFace) {
      const bool toFlip = MeshWriterTools::IsFlipped(theFace);
      const int aShift = aFirstNode - theFace.NodeLower();
      for (int anElem = theFace.ElementLower(); anElem <= theFace.ElementUpper(); ++anElem)
      {
        NCollection_Vec4<int> aNodes;
        theFace.element(anElem, aNodes);
        const bool isTriangle = aNodes[3] == -1;
        if (toFlip)
          MeshWriterTools::FlipElement(aNodes);
        if (!aWriteElement(isTriangle ? 2 : 3, aNodes.GetData(), isTriangle ? 3 : 4, aShift))
        {
          isOk = false;
          return false;
        }
        if (++aNbPending == THE_ELEMENT_BATCH)
        {
          aPSentry.Next(double(aNbPending));
          aNbPending = 0;
          if (aPSentry.UserBreak())
            return false;
        }
      }
      if (const MeshData_VolumeData* aVolume = dynamic_cast<const MeshData_VolumeData*>(theFace.MeshData().get()))
      {
        // volume elements keep their node order: it defines their faces
        bool isWritten = true;
        for (int i = 0; isWritten && i < aVolume->myTetrahedra.Length(); ++i)
          isWritten = aWriteElement(4, aVolume->myTetrahedra.Value(i).Nodes, 4, aShift);
        for (int i = 0; isWritten && i < aVolume->myPyramids.Length(); ++i)
          isWritten = aWriteElement(7, aVolume->myPyramids.Value(i).Nodes, 5, aShift);
        for (int i = 0; isWritten && i < aVolume->myPrisms.Length(); ++i)
          isWritten = aWriteElement(6, aVolume->myPrisms.Value(i).Nodes, 6, aShift);
        for (int i = 0; isWritten && i < aVolume->myHexahedra.Length(); ++i)
          isWritten = aWriteElement(5, aVolume->myHexahedra.Value(i).Nodes, 8, aShift);
        if (!isWritten)
        {
          isOk = false;
          return false;
        }
      }
      aFirstNode += theFace.NbNodes();
      return true;
    },
    [&] { return aPSentry.UserBreak(); });
  if (!isOk)
    return false;
  return theContext.WriteLine("$EndElements") && theContext.WriteLine("");
}
