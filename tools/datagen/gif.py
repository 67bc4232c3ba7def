"""A small GIF89a writer (one frame, up to 256 colours, LZW), so that the frame
images are made without an imaging library and come out the same on every run."""

import struct


def _lzw(pixels: list[int], min_size: int) -> bytes:
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc, nacc = 0, 0

    def emit(code: int, size: int) -> None:
        nonlocal acc, nacc
        acc |= code << nacc
        nacc += size
        while nacc >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nacc -= 8

    size = min_size + 1
    table: dict[tuple[int, int], int] = {}
    next_code = eoi + 1
    emit(clear, size)
    prefix = pixels[0]
    for px in pixels[1:]:
        key = (prefix, px)
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, size)
        if next_code >= (1 << size) and size < 12:
            size += 1
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
        else:
            emit(clear, size)
            table.clear()
            next_code = eoi + 1
            size = min_size + 1
        prefix = px
    emit(prefix, size)
    if next_code >= (1 << size) and size < 12:
        size += 1
    emit(eoi, size)
    if nacc:
        out.append(acc & 0xFF)
    return bytes(out)


def encode(width: int, height: int, rgb: list[tuple[int, int, int]]) -> bytes:
    """GIF bytes of an image given as width*height RGB triples, row by row."""
    colours = sorted(set(rgb))
    if len(colours) > 256:
        raise ValueError(f"{len(colours)} colours")
    index = {c: i for i, c in enumerate(colours)}
    bits = max(1, (len(colours) - 1).bit_length())
    table_size = 1 << bits
    palette = b"".join(bytes(c) for c in colours) + b"\0\0\0" * (table_size - len(colours))
    min_size = max(2, bits)
    data = _lzw([index[c] for c in rgb], min_size)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255]
                      for i in range(0, len(data), 255))
    return (b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | (bits - 1), 0, 0) + palette
            + b"," + struct.pack("<HHHHB", 0, 0, width, height, 0)
            + bytes([min_size]) + blocks + b"\0;")
