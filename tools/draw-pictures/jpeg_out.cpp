/*
 * Compresses an image into a JPEG file with libjpeg, one row at a time. The order of calls
 * matters: the library's defaults come first, the caller's form then overrides them, and all
 * settings must be in place before compression starts.
 */
#include "jpeg_out.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace draw {

bool writeJpeg(const QImage& img, const QString& path, const JpegForm& form) {
  // Three bytes per pixel in the order R, G, B, to match `input_components` and `in_color_space`
  // below.
  const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
  FILE* out = std::fopen(path.toLocal8Bit().constData(), "wb");
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return false;
  }

  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);

  cinfo.image_width = JDIMENSION(rgb.width());
  cinfo.image_height = JDIMENSION(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // Reads the input colour space, so that is set above; it resets the sampling factors and coding
  // options, so those follow.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, form.quality, TRUE);
  // The integer DCT gives the same bytes with and without SIMD.
  cinfo.dct_method = JDCT_ISLOW;
  cinfo.optimize_coding = TRUE;
  cinfo.arith_code = FALSE;

  cinfo.write_JFIF_header = TRUE;
  cinfo.JFIF_major_version = 1;
  cinfo.JFIF_minor_version = 1;
  cinfo.density_unit = UINT8(form.densityUnit);
  cinfo.X_density = UINT16(form.densityX);
  cinfo.Y_density = UINT16(form.densityY);
  cinfo.write_Adobe_marker = FALSE;

  // Component 0 is luma. Against chroma at 1 x 1, factors of 2 x 2 give 4:2:0, 2 x 1 gives 4:2:2
  // and 1 x 1 gives 4:4:4.
  cinfo.comp_info[0].h_samp_factor = form.lumaH;
  cinfo.comp_info[0].v_samp_factor = form.lumaV;
  for (int c = 1; c < 3; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }

  cinfo.restart_interval = 0;
  cinfo.restart_in_rows = form.restartRows;
  if (form.progressive) jpeg_simple_progression(&cinfo);

  jpeg_start_compress(&cinfo, TRUE);
  // The library advances `next_scanline` itself with each row written.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Closing writes out the last buffered bytes, so a full disk may show only here.
  const bool ok = std::fclose(out) == 0;
  if (!ok) std::fprintf(stderr, "cannot finish %s\n", path.toLocal8Bit().constData());
  return ok;
}

}  // namespace draw
