#ifndef JtDecode_VertexData_HeaderFile
#define JtDecode_VertexData_HeaderFile

#include "JtDecode_Int32CDP.h"

#include <JtData_Writer.h>

#include <NCollection_Handle.hxx>

class JtDecode_VertexData;
typedef NCollection_Handle<JtDecode_VertexData> JtDecode_VertexDataHandle;
typedef JtData_Array<JtData_Tuple<float, 3>, int> JtDecode_Tuples;

//! The quantization arithmetic of vertex coordinates, on one tuple array.
class JtDecode_UniformQuantizer
{
public:
  explicit JtDecode_UniformQuantizer(JtDecode_Tuples& theTuples) : myTuples(theTuples) {}

  //! Component theComp of tuple j becomes code j x step + theMin, step =
  //! (theMax - theMin) / (2^theBits - 1) (/ 4294967295 above 31 bits), so
  //! that the codes 0 and 2^theBits - 1 give theMin and theMax.
  void Dequantize(int theComp, const JtData_Array<unsigned int, int>& theCodes, float theMin, float theMax,
                  unsigned char theBits);
  //! Codes of component theComp over the tuples' range, which it returns in
  //! theMin and theMax; step = range / (2^theBits - 1), a zero range gives
  //! code 0 everywhere.
  void Quantize(int theComp, JtData_Array<unsigned int, int>& theCodes, float& theMin, float& theMax,
                unsigned char theBits) const;

private:
  JtDecode_Tuples& myTuples;
};

//! Common base of the vertex coordinate and normal codings: holds the
//! undecoded packets of one array until a task decodes them.
class JtDecode_VertexData
{
public:
  typedef bool (*PacketReader)(JtData_Reader&, JtDecode_Data32&);

  //! JT 8 quantized vertex coordinate array.
  static JtDecode_VertexDataHandle LoadQuantizedCoords(JtData_Reader& theReader,
                                                       int theValueLimit = JtDecode_Data32::THE_DEFAULT_VALUE_LIMIT);
  //! JT 8 quantized vertex normal array (Deering codes).
  static JtDecode_VertexDataHandle LoadQuantizedNormals(JtData_Reader& theReader,
                                                        int theValueLimit = JtDecode_Data32::THE_DEFAULT_VALUE_LIMIT);
  //! JT 9/10 compressed vertex coordinate array.
  static JtDecode_VertexDataHandle LoadCompressedCoords(JtData_Reader& theReader,
                                                        int theValueLimit = JtDecode_Data32::THE_DEFAULT_VALUE_LIMIT);
  //! JT 9/10 compressed vertex normal array.
  static JtDecode_VertexDataHandle LoadCompressedNormals(JtData_Reader& theReader,
                                                         int theValueLimit = JtDecode_Data32::THE_DEFAULT_VALUE_LIMIT);

  //! Writes thePoints as a JT 8 quantized vertex coordinate array with the
  //! writer's coordinate bit count.
  static bool UnLoadQuantizedCoords(JtData_Writer& theWriter, JtDecode_Tuples& thePoints);
  //! Writes theNormals as a JT 8 quantized vertex normal array with the
  //! writer's normal bit count.
  static bool UnLoadQuantizedNormals(JtData_Writer& theWriter, JtDecode_Tuples& theNormals);

  virtual ~JtDecode_VertexData() {}

  //! The value count of the first packet, 0 without packets.
  virtual int ValueCount() const { return myPackets.IsEmpty() ? 0 : myPackets[0].ValueCount; }
  //! Replaces theTuples by ValueCount() decoded tuples and releases the
  //! packets: a codec decodes once.
  virtual void Decode(JtDecode_Tuples& theTuples);
  virtual void Encode(JtData_Array<int, int>&) {}

  virtual int getOutCompCount(int thePacketCount) const { return thePacketCount; }

  int PacketCount() const { return myPackets.Count(); }
  const JtDecode_Data32& Packet(int theIndex) const { return myPackets[theIndex]; }
  const JtData_Array<unsigned int, int>& EncodedStream(int theIndex) const { return myStreams[theIndex]; }

  //! Reads every packet with theRead; each must declare theCount values.
  bool load(JtData_Reader& theReader, PacketReader theRead, int theCount, int theValueLimit);
  //! Writes every encoded stream as a first-layout packet packed with the
  //! predictor; each must hold theCount values.
  bool unload(JtData_Writer& theWriter, int theCount);

  //! Fills theTuples (already sized to the value count) from the packets.
  virtual void decode(JtDecode_Tuples& theTuples) = 0;
  //! Fills the encoded streams from theTuples.
  virtual void encode(const JtDecode_Tuples& theTuples) = 0;

protected:
  JtDecode_VertexData(int thePacketCount, JtDecode_Predictor thePredictor);

  //! Decodes packet theIndex into theValues with the predictor step.
  void decodePacket(int theIndex, JtData_Array<unsigned int, int>& theValues) const;

protected:
  JtData_Array<JtDecode_Data32, int> myPackets;
  JtData_Array<JtData_Array<unsigned int, int>, int> myStreams;
  JtDecode_Predictor myPredictor;
};

//! Coordinates quantized uniformly within a per-component range.
class JtDecode_VertexData_Quantized : public JtDecode_VertexData
{
public:
  //! Range and bit count of one component (9 bytes in the file).
  struct UniformQuantizerData
  {
    float Min = 0.0f;
    float Max = 0.0f;
    unsigned char NumberOfBits = 0;

    bool Read(JtData_Reader& theReader);
    bool Write(JtData_Writer& theWriter) const;
  };

  //! x, y and z quantizers (27 bytes in the file).
  struct PointQuantizerData
  {
    UniformQuantizerData Comps[3];

    bool Read(JtData_Reader& theReader);
    bool Write(JtData_Writer& theWriter) const;
  };

  JtDecode_VertexData_Quantized(int theCompCount, JtDecode_Predictor thePredictor, const PointQuantizerData& theData)
  : JtDecode_VertexData(theCompCount, thePredictor),
    myQuantizer(theData)
  {
  }

  const PointQuantizerData& Quantizer() const { return myQuantizer; }

  void decode(JtDecode_Tuples& theTuples) override;
  void encode(const JtDecode_Tuples& theTuples) override;

private:
  PointQuantizerData myQuantizer;
};

//! Coordinates or normals stored as the bits of 32-bit floats.
class JtDecode_VertexData_Binary : public JtDecode_VertexData
{
public:
  JtDecode_VertexData_Binary(int theCompCount, JtDecode_Predictor thePredictor)
  : JtDecode_VertexData(theCompCount, thePredictor)
  {
  }

  void decode(JtDecode_Tuples& theTuples) override;
  void encode(const JtDecode_Tuples& theTuples) override;

};

//! Float bits split into a 9-bit sign and exponent and a 23-bit mantissa,
//! two packets per component.
class JtDecode_VertexData_ExpMant : public JtDecode_VertexData
{
public:
  JtDecode_VertexData_ExpMant(int theCompCount, JtDecode_Predictor thePredictor)
  : JtDecode_VertexData(2 * theCompCount, thePredictor)
  {
  }

  int getOutCompCount(int thePacketCount) const override { return thePacketCount / 2; }

  void decode(JtDecode_Tuples& theTuples) override;
  void encode(const JtDecode_Tuples& theTuples) override;

};

#endif
