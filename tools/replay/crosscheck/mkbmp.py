#!/usr/bin/env python3
"""Writes a level in the fixture notation as a 24-bit level image.
Usage: mkbmp.py LEVEL.txt LEVEL.bmp"""
import sys, struct
cols={'!':(127,0,0),' ':(0,0,0),'@':(0,255,0),'.':(128,0,0),'Y':(255,255,0),'O':(128,128,0),'o':(128,128,128),'b':(0,128,128),'*':(0,0,255),'#':(255,0,0),'%':(255,0,255),'x':(192,192,192),'+':(255,255,255)}
def write(rows, path):
    w,h=60,40
    rows=[r.ljust(w)[:w] for r in rows]+['#'*w]*(h-len(rows))
    rowbytes=w*3
    data=b''
    for y in range(h-1,-1,-1):
        line=b''
        for x in range(w):
            r,g,b=cols[rows[y][x]]
            line+=bytes([b,g,r])
        data+=line
    hdr=struct.pack('<2sIHHI',b'BM',54+len(data),0,0,54)+struct.pack('<IiiHHIIiiII',40,w,h,1,24,0,len(data),0,0,0,0)
    open(path,'wb').write(hdr+data)
if __name__ == "__main__":
  rows=open(sys.argv[1]).read().split("\n")
  write(rows, sys.argv[2])
