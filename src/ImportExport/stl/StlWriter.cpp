#include <stl/StlWriter.h>

#include <common/MeshWriterTools.h>
#include <UnitsTools.h>

#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <cstdint>
#include <cstring>

namespace
{
  const int THE_PROGRESS_BATCH = 2048;

  void putFloats(unsigned char* theDest, const NCollection_Vec3<float>& theVec)
  {
    // Little-endian floats, as they lie in memory on the machines we build for.
    std::memcpy(theDest, theVec.GetData(), 12);
  }
}

bool StlWriterContext::WriteTriangle()
{
  unsigned char aRecord[50];
  putFloats(aRecord, myNormal);
  putFloats(aRecord + 12, myVec1);
  putFloats(aRecord + 24, myVec2);
  putFloats(aRecord + 36, myVec3);
  aRecord[48] = aRecord[49] = 0x20;
  return Write(aRecord, sizeof(aRecord));
}

void StlWriter::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XSTL", "write.stl.unit", LengthUnit_MM);
}

StlWriter::StlWriter(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theContext,
                     const FileFormat theFormat, const ZelExport::PartsFilter theFilter)
: ZelExportMesh(theDoc, theContext, theFormat, theFilter),
  myNbElements(0)
{
  myUnitScale = UnitsTools::UnitsScaleFactor(UnitsTools::StaticOptionUnits("xstep.quorvane.unit"),
                                              UnitsTools::StaticOptionUnits("write.stl.unit"));
}

bool StlWriter::perform(const TCollection_AsciiString& thePath,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (!checkHasExportedNodes())
    return false;

  myNbElements = 0;
  int64_t aNbNodes = 0, aNbTriangles = 0;
  MeshWriterTools::ForEachFace(myDocument->Document(), myRoots, myExportedIds,
    [&](const ZelExportFaceIterator& theFace)
    {
      int aNbTris = 0, aNbQuads = 0;
      theFace.NbElements(aNbTris, aNbQuads);
      myNbElements += aNbTris + aNbQuads;
      aNbNodes += theFace.NbNodes();
      aNbTriangles += int64_t(aNbTris) + 2 * int64_t(aNbQuads);
      return true;
    },
    []() { return false; });
  if (!checkHasMeshData(aNbNodes, aNbTriangles))
    return false;
  if (aNbTriangles > int64_t(UINT32_MAX))
  {
    Message::DefaultMessenger()->Send("Too many triangles for one STL file!\n", Message_Fail);
    return false;
  }

  Standard_CLocaleSentry aLocaleSentry;
  StlWriterContext aContext(thePath);
  if (!aContext.IsOpen())
    return false;

  char aHeader[80];
  std::memset(aHeader, 0, sizeof(aHeader));
  std::strncpy(aHeader, (TCollection_AsciiString("STL ") + MeshWriterTools::THE_EXPORT_COMMENT).ToCString(),
               sizeof(aHeader) - 1);
  const uint32_t aCount = uint32_t(aNbTriangles);
  const unsigned char aCountBytes[4] = { (unsigned char)(aCount & 0xFF), (unsigned char)((aCount >> 8) & 0xFF),
                                         (unsigned char)((aCount >> 16) & 0xFF), (unsigned char)(aCount >> 24) };
  if (!aContext.Write(aHeader, sizeof(aHeader)) || !aContext.Write(aCountBytes, 4)
      || !writeVertices(aContext, theProgress))
  {
    return false; // the context reports and drops the file
  }
  if (!theProgress.IsNull() && theProgress->UserBreak())
  {
    aContext.Discard();
    return false;
  }
  return aContext.Finish();
}

bool StlWriter::writeVertices(StlWriterContext& theContext,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  Message_ProgressSentry aPSentry(theProgress, "STL export, element", 0.0, double(myNbElements), 1.0);
  bool isBreak = false;
  int aBatch = 0;
  const double aScale = myUnitScale;
  const bool ok = MeshWriterTools::ForEachFace(myDocument->Document(), myRoots, myExportedIds,
    [&](const ZelExportFaceIterator& theFace)
    {
      const bool isFlipped = MeshWriterTools::IsFlipped(theFace);
      const gp_Trsf& aTrsf = theFace.Transformation();
      const bool hasTrsf = aTrsf.Form() != gp_Identity;
      bool isFinite = true;
      const auto vertex = [&](const int theNode)
      {
        gp_Pnt aPnt = theFace.node(theNode);
        if (hasTrsf)
          aPnt.Transform(aTrsf);
        isFinite = isFinite && MeshWriterTools::IsFinite(aPnt.X() * aScale, aPnt.Y() * aScale, aPnt.Z() * aScale);
        return NCollection_Vec3<float>(float(aPnt.X() * aScale), float(aPnt.Y() * aScale), float(aPnt.Z() * aScale));
      };
      const auto writeTriangle = [&]() {
        if (!isFinite)
          MeshWriterTools::SendNonFiniteFail(theContext.myPath);
        return isFinite && theContext.WriteTriangle();
      };
      NCollection_Vec4<int> anElem;
      for (int anElemIter = theFace.ElementLower(); anElemIter <= theFace.ElementUpper(); ++anElemIter)
      {
        theFace.element(anElemIter, anElem);
        if (isFlipped)
          MeshWriterTools::FlipElement(anElem);
        theContext.myVec1 = vertex(anElem[0]);
        theContext.myVec2 = vertex(anElem[1]);
        theContext.myVec3 = vertex(anElem[2]);
        if (!writeTriangle())
          return false;
        if (anElem[3] != -1)
        {
          theContext.myVec2 = theContext.myVec3;
          theContext.myVec3 = vertex(anElem[3]);
          if (!writeTriangle())
            return false;
        }
        if (++aBatch == THE_PROGRESS_BATCH)
        {
          aBatch = 0;
          aPSentry.Next(double(THE_PROGRESS_BATCH));
          if (aPSentry.UserBreak())
          {
            isBreak = true;
            return false;
          }
        }
      }
      return true;
    },
    [&]() { return isBreak || aPSentry.UserBreak(); });
  return ok && !isBreak && !aPSentry.UserBreak();
}
