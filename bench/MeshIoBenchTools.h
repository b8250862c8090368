#ifndef MeshIoBenchTools_HeaderFile
#define MeshIoBenchTools_HeaderFile

// Shared by the mesh file benchmarks: a generated 2,000,000-triangle torus
// (1,000,000 distinct corners) and readers opened up for timing.

#include <MeshData_Data.h>
#include <OSD_MemInfo.hxx>
#include <ZelDocument.h>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace MeshIoBench
{
  const int THE_NB_U = 1000;
  const int THE_NB_V = 1000;

  //! The torus as one indexed mesh: THE_NB_U x THE_NB_V nodes, two triangles per cell.
  inline quorvane::handle<MeshData_Data> TorusMesh()
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
    aMesh->myPositions.SetIncrement(THE_NB_U * THE_NB_V);
    aMesh->myElements.SetIncrement(2 * THE_NB_U * THE_NB_V);
    const double aPi = 3.14159265358979323846;
    for (int u = 0; u < THE_NB_U; ++u)
      for (int v = 0; v < THE_NB_V; ++v)
      {
        const double a = 2.0 * aPi * u / THE_NB_U, b = 2.0 * aPi * v / THE_NB_V;
        const double r = 100.0 + 30.0 * std::cos(b);
        aMesh->myPositions.Append(
          NCollection_Vec3<float>(float(r * std::cos(a)), float(r * std::sin(a)), float(30.0 * std::sin(b))));
      }
    const auto node = [](const int u, const int v) { return (u % THE_NB_U) * THE_NB_V + (v % THE_NB_V); };
    for (int u = 0; u < THE_NB_U; ++u)
      for (int v = 0; v < THE_NB_V; ++v)
      {
        aMesh->myElements.Append(NCollection_Vec4<int>(node(u, v), node(u + 1, v), node(u + 1, v + 1), -1));
        aMesh->myElements.Append(NCollection_Vec4<int>(node(u, v), node(u + 1, v + 1), node(u, v + 1), -1));
      }
    return aMesh;
  }

  //! A document holding the torus as one part.
  inline quorvane::handle<ZelDocument> TorusDocument()
  {
    quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->AddShape(MeshData_Data::MakeFace(TorusMesh()), false);
    return aDoc;
  }

  //! A scratch path of this process.
  inline std::string ScratchPath(const char* theName)
  {
    return "/tmp/zel_bench_" + std::to_string(long(::getpid())) + "_" + theName;
  }

  //! Gives a benchmark the reader's protected reading step.
  template <class TheReader>
  class Probe : public TheReader
  {
  public:
    bool Read(const std::string& thePath) { return this->performMesh(thePath.c_str(), nullptr, false); }
    const NCollection_Sequence<TopoDS_Shape>& Roots() const { return this->myRootShapes; }
  };

  inline double PeakMiB()
  {
    OSD_MemInfo anInfo;
    return anInfo.ValuePreciseMiB(OSD_MemInfo::MemWorkingSetPeak);
  }
}

#endif
