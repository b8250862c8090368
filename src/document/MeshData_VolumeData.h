#ifndef MeshData_VolumeData_HeaderFile
#define MeshData_VolumeData_HeaderFile

#include <MeshData_Data.h>

//! A finite-element mesh: the surface elements of MeshData_Data plus
//! tetrahedra, pyramids, prisms and hexahedra, and one list numbering every
//! element in reading order. Elemental quantities have one value per entry
//! of that list.
class MeshData_VolumeData : public MeshData_Data
{
public:
  //! N node indices in the node order of the source element type.
  template <int N>
  struct VolumeElementT
  {
    int Nodes[N];

    VolumeElementT() { for (int i = 0; i < N; ++i) Nodes[i] = 0; }
    int operator[](const int theIndex) const { return Nodes[theIndex]; }
    int& operator[](const int theIndex) { return Nodes[theIndex]; }
  };

  //! Kinds of elements in the reading-order list.
  enum ElementKind : int
  {
    ElementKind_Surface = 0,
    ElementKind_Tetrahedron = 1,
    ElementKind_Pyramid = 2,
    ElementKind_Prism = 3,
    ElementKind_Hexahedron = 4
  };

  //! An element of the reading order: its kind and its index in the vector of that kind.
  struct IndexedElement
  {
    int Kind;
    int Index;

    IndexedElement() : Kind(0), Index(0) {}
    IndexedElement(const int theKind, const int theIndex) : Kind(theKind), Index(theIndex) {}
  };

  //! An empty volume mesh with quantities (it takes a mesh id).
  MeshData_VolumeData();

  void Clear() override;

  //! Appends the boundary triangles of the tetrahedra to theTriangles: the
  //! faces used by exactly one tetrahedron, in order of first occurrence,
  //! each as (largest, middle, smallest, -1).
  void ReconstructSurface(NCollection_Vector<NCollection_Vec4<int>>& theTriangles) const;

  //! Appends theElement to its kind's vector and to the reading order.
  void AddTetrahedron(const VolumeElementT<4>& theElement);
  void AddPyramid(const VolumeElementT<5>& theElement);
  void AddPrism(const VolumeElementT<6>& theElement);
  void AddHexahedron(const VolumeElementT<8>& theElement);
  //! Appends a triangle or quadrangle to myElements and to the reading order.
  void AddSurfaceElement(const NCollection_Vec4<int>& theElement);

protected:
  void addUsedNodes(TColStd_PackedMapOfInteger& theUsedNodes) const override;

private:
  //! Appends theElement to theVector and its place to the reading order.
  template <class VectorT, class ElementT>
  void appendElement(VectorT& theVector, const ElementKind theKind, const ElementT& theElement);

public:
  MeshData_DataVector<IndexedElement> myIndexedElements;
  MeshData_DataVector<VolumeElementT<4>> myTetrahedra;
  MeshData_DataVector<VolumeElementT<5>> myPyramids;
  MeshData_DataVector<VolumeElementT<6>> myPrisms;
  MeshData_DataVector<VolumeElementT<8>> myHexahedra;

  QRV_DEFINE_RTTI(MeshData_VolumeData, MeshData_Data)
};

#endif
