#include <stl/StlWriter.h>

#include <common/MeshWriterTools.h>
#include <UnitsTools.h>

#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
  const size_t THE_RECORD_SIZE = 50;
  // Elements whose records one thread encodes at a time (100 KiB for triangles).
  const int THE_ELEMENTS_PER_BLOCK = 4096;

  void putFloats(unsigned char* theDest, const NCollection_Vec3<float>& theVec)
  {
    // Little-endian floats, as they lie in memory on the machines we build for.
    std::memcpy(theDest, theVec.GetData(), 12);
  }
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
  const double aScale = myUnitScale;
  const bool ok = MeshWriterTools::ForEachFace(myDocument->Document(), myRoots, myExportedIds,
    [&](const ZelExportFaceIterator& theFace)
    {
      const bool isFlipped = MeshWriterTools::IsFlipped(theFace);
      const gp_Trsf& aTrsf = theFace.Transformation();
      const bool hasTrsf = aTrsf.Form() != gp_Identity;
      const int aLower = theFace.ElementLower(), aNbElems = theFace.NbElements();
      const int aNbBlocks = (aNbElems + THE_ELEMENTS_PER_BLOCK - 1) / THE_ELEMENTS_PER_BLOCK;
      const auto blockEnd = [&](const int theBlock) { return std::min((theBlock + 1) * THE_ELEMENTS_PER_BLOCK, aNbElems); };
      // Records of a block of elements, encoded on all threads.
      const auto anEncode = [&](const int theBlock, std::vector<unsigned char>& theRecords)
      {
        bool isFinite = true;
        const auto vertex = [&](const int theNode, unsigned char* theDest)
        {
          gp_Pnt aPnt = theFace.node(theNode);
          if (hasTrsf)
            aPnt.Transform(aTrsf);
          isFinite = isFinite && MeshWriterTools::IsFinite(aPnt.X() * aScale, aPnt.Y() * aScale, aPnt.Z() * aScale);
          putFloats(theDest,
                    NCollection_Vec3<float>(float(aPnt.X() * aScale), float(aPnt.Y() * aScale), float(aPnt.Z() * aScale)));
        };
        theRecords.resize(size_t(blockEnd(theBlock) - theBlock * THE_ELEMENTS_PER_BLOCK) * 2 * THE_RECORD_SIZE);
        unsigned char* aRecord = theRecords.data();
        NCollection_Vec4<int> anElem;
        for (int anElemIter = theBlock * THE_ELEMENTS_PER_BLOCK; anElemIter < blockEnd(theBlock) && isFinite; ++anElemIter)
        {
          theFace.element(aLower + anElemIter, anElem);
          if (isFlipped)
            MeshWriterTools::FlipElement(anElem);
          // The zero normal, the corners, two blanks as attribute; a quadrangle as (0, 1, 2) and (0, 2, 3).
          const int aNbTris = anElem[3] == -1 ? 1 : 2;
          for (int aTri = 0; aTri < aNbTris; ++aTri, aRecord += THE_RECORD_SIZE)
          {
            std::memset(aRecord, 0, 12);
            vertex(anElem[0], aRecord + 12);
            vertex(anElem[aTri + 1], aRecord + 24);
            vertex(anElem[aTri + 2], aRecord + 36);
            aRecord[48] = aRecord[49] = 0x20;
          }
        }
        theRecords.resize(size_t(aRecord - theRecords.data()));
        return isFinite;
      };
      int aFailed = -1;
      const bool isWritten = MeshWriterTools::WriteBlocksInOrder(aNbBlocks, std::vector<unsigned char>(), anEncode,
        [&](const int theBlock, const std::vector<unsigned char>& theRecords)
        {
          if (!theContext.Write(theRecords.data(), theRecords.size()))
            return false;
          aPSentry.Next(double(blockEnd(theBlock) - theBlock * THE_ELEMENTS_PER_BLOCK));
          isBreak = aPSentry.UserBreak();
          return !isBreak;
        },
        aFailed);
      if (aFailed >= 0)
      {
        MeshWriterTools::SendNonFiniteFail(theContext.myPath);
        return false;
      }
      return isWritten && !isBreak;
    },
    [&]() { return isBreak || aPSentry.UserBreak(); });
  return ok && !isBreak && !aPSentry.UserBreak();
}
