#ifndef JtDecode_Int32CDP_HeaderFile
#define JtDecode_Int32CDP_HeaderFile

#include "JtDecode_Data32.h"
#include "Jt_FunctorBase.h"

#include <cstring>

typedef void (*JtDecode_DecodeFunction)(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket);
typedef void (*JtDecode_EncodeFunction)(JtDecode_Data32& thePacket, const JtData_Array<unsigned int, int>& theValues);

//! Reading, writing and codec choice of Int32 compressed data packets.
class JtDecode_Int32CDP
{
public:
  //! A packet of the first layout (JT 8 and 9); a Mk2 packet in JT 10 files.
  static bool Load1(JtData_Reader& theReader, JtDecode_Data32& thePacket);
  //! A packet of the Mk2 layout.
  static bool Load2(JtData_Reader& theReader, JtDecode_Data32& thePacket);
  //! Packs theCount values with thePack, lets the encoding factory pick the
  //! codec and writes a first-layout packet; refused above JT 9.
  static bool UnLoad1(JtData_Writer& theWriter, const char* theValues, int theCount, unsigned char theExcludedCodec,
                      JtDecode_Predictor thePack);

  static JtDecode_DecodeFunction Decoder(int theMajorVersion, unsigned char theCodec);
  static JtDecode_EncodeFunction Encoder(int theMajorVersion, unsigned char theCodec);

  //! Deepest nesting of Mk2 packets accepted.
  static constexpr int THE_MAX_DEPTH = 16;

  //! The task of decoding one packet into an array of T (signed or unsigned
  //! 32-bit): the decoder that the packet's version and codec select, then
  //! the predictor step in place over the whole array. Holds references:
  //! the packet and the array must outlive the task.
  template <class T>
  class DecodingFunctor : public Jt_FunctorBase
  {
  public:
    DecodingFunctor(JtData_Array<T, int>& theValues, const JtDecode_Data32& thePacket, JtDecode_Predictor thePredictor)
    : myValues(theValues),
      myPacket(thePacket),
      myPredictor(thePredictor)
    {
    }

    void operator()() override;

  private:
    JtData_Array<T, int>& myValues;
    const JtDecode_Data32& myPacket;
    JtDecode_Predictor myPredictor;
  };

  template <class T>
  static Jt_FunctorHandle GetDecodingFunctor(JtData_Array<T, int>& theValues, const JtDecode_Data32& thePacket,
                                             JtDecode_Predictor thePredictor)
  {
    return Jt_FunctorHandle(new DecodingFunctor<T>(theValues, thePacket, thePredictor));
  }

  //! Decodes thePacket into theValues and applies thePredictor in place.
  static void DecodeValues(JtData_Array<unsigned int, int>& theValues, const JtDecode_Data32& thePacket,
                           JtDecode_Predictor thePredictor);
};

template <>
inline void JtDecode_Int32CDP::DecodingFunctor<unsigned int>::operator()()
{
  DecodeValues(myValues, myPacket, myPredictor);
}

template <>
inline void JtDecode_Int32CDP::DecodingFunctor<int>::operator()()
{
  // The decoders write unsigned words; the signed array takes the same bits.
  JtData_Array<unsigned int, int> aValues;
  DecodeValues(aValues, myPacket, myPredictor);
  myValues.Resize(aValues.Count());
  if (aValues.Count() > 0)
    std::memcpy(myValues.Data(), aValues.Data(), sizeof(unsigned int) * static_cast<size_t>(aValues.Count()));
}

#define JTDECODE_CODEC(Class)                                                                       \
  struct Class                                                                                      \
  {                                                                                                 \
    static void Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket); \
    static void Encode(JtDecode_Data32& thePacket, const JtData_Array<unsigned int, int>& theValues); \
  };

JTDECODE_CODEC(JtDecode_Int32CDP_Null)
JTDECODE_CODEC(JtDecode_Int32CDP_Bitlength)
JTDECODE_CODEC(JtDecode_Int32CDP_Huffman)
JTDECODE_CODEC(JtDecode_Int32CDP_Arithmetic)

#undef JTDECODE_CODEC

#define JTDECODE_DECODER(Class)                                                                     \
  struct Class                                                                                      \
  {                                                                                                 \
    static void Decode(JtData_Array<unsigned int, int>& theOut, const JtDecode_Data32& thePacket); \
  };

JTDECODE_DECODER(JtDecode_Int32CDP_Bitlength2)
JTDECODE_DECODER(JtDecode_Int32CDP_Bitlength3)
JTDECODE_DECODER(JtDecode_Int32CDP_Chopper)
JTDECODE_DECODER(JtDecode_Int32CDP_MoveToFront)

#undef JTDECODE_DECODER

//! Encodes values with every candidate codec (Null, Bitlength, Arithmetic)
//! and keeps the smallest result.
struct JtDecode_Int32CDP_EncodingFactory
{
  static void Encode(JtDecode_Data32& thePacket, const JtData_Array<unsigned int, int>& theValues);
};

#endif
