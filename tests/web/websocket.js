// The little of a WebSocket client (RFC 6455) that talking to a local browser needs, on Node's
// own http module: text messages both ways, pings answered, no extensions. Node 20 has no
// WebSocket of its own without a flag.
'use strict';
const crypto = require('crypto');
const http = require('http');

const opcodes = { continuation: 0, text: 1, close: 8, ping: 9, pong: 10 };

// One frame from the client: always masked, as the protocol wants.
function clientFrame(opcode, payload) {
  const length = payload.length;
  const header = length < 126 ? Buffer.from([0x80 | opcode, 0x80 | length])
    : length < 65536 ? Buffer.from([0x80 | opcode, 0x80 | 126, length >> 8, length & 255])
      : Buffer.concat([Buffer.from([0x80 | opcode, 0x80 | 127]),
                       (() => { const size = Buffer.alloc(8); size.writeBigUInt64BE(BigInt(length));
                                return size; })()]);
  const mask = crypto.randomBytes(4);
  const masked = Buffer.alloc(length);
  for (let i = 0; i < length; ++i)
    masked[i] = payload[i] ^ mask[i & 3];
  return Buffer.concat([header, mask, masked]);
}

// The first whole frame in bytes (servers do not mask), or null while it has not all arrived.
function serverFrame(bytes) {
  if (bytes.length < 2)
    return null;
  let length = bytes[1] & 127;
  let offset = 2;
  if (length === 126) {
    if (bytes.length < 4)
      return null;
    length = bytes.readUInt16BE(2);
    offset = 4;
  } else if (length === 127) {
    if (bytes.length < 10)
      return null;
    length = Number(bytes.readBigUInt64BE(2));
    offset = 10;
  }
  if (bytes.length < offset + length)
    return null;
  return { final: (bytes[0] & 0x80) !== 0, opcode: bytes[0] & 15,
           payload: bytes.subarray(offset, offset + length), size: offset + length };
}

// Opens ws://host:port/path; onMessage gets each text message, onClose the end.
function connect(url, { onMessage, onClose }) {
  const key = crypto.randomBytes(16).toString('base64');
  return new Promise((resolve, reject) => {
    const request = http.get(url.replace(/^ws:/, 'http:'), {
      headers: { Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Version': '13',
                 'Sec-WebSocket-Key': key },
    });
    request.on('error', reject);
    request.on('response', (response) =>
      reject(new Error(`${url} answered ${response.statusCode} instead of a WebSocket`)));
    request.on('upgrade', (response, socket, head) => {
      const accept = crypto.createHash('sha1')
        .update(key + '258EAFA5-E914-47DA-95CA-C5AB0DC85B11').digest('base64');
      if (response.headers['sec-websocket-accept'] !== accept) {
        socket.destroy();
        reject(new Error(`${url} answered a wrong WebSocket handshake`));
        return;
      }
      let buffered = head;
      let message = [];
      socket.on('data', (chunk) => {
        buffered = Buffer.concat([buffered, chunk]);
        let frame;
        while ((frame = serverFrame(buffered))) {
          buffered = buffered.subarray(frame.size);
          if (frame.opcode === opcodes.ping) {
            socket.write(clientFrame(opcodes.pong, frame.payload));
          } else if (frame.opcode === opcodes.close) {
            socket.end();
          } else if (frame.opcode === opcodes.text || frame.opcode === opcodes.continuation) {
            message.push(frame.payload);
            if (frame.final) {
              onMessage(Buffer.concat(message).toString());
              message = [];
            }
          }
        }
      });
      socket.on('close', () => onClose());
      socket.on('error', () => {});
      resolve({
        send: (text) => socket.write(clientFrame(opcodes.text, Buffer.from(text))),
        close: () => socket.destroy(),
      });
    });
  });
}

module.exports = { connect };
