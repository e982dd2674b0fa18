// The PC speaker's audio worklet: plays the samples the page sends it and
// asks for more while less than WantedAhead is queued. The game's sound
// queue lives in the page's wasm, which the audio thread cannot call, so
// samples come by message, a block at a time; silence fills any gap.
'use strict';

const WantedAhead = 2048;  // about 43 ms at 48 kHz: the page's round trip and a margin

class QuarnexSpeaker extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.at = 0;  // into blocks[0]
    this.queued = 0;
    this.asked = false;
    this.port.onmessage = (event) => {
      if (event.data === 'flush') {  // the page rests or silences the audio
        this.blocks = [];
        this.at = this.queued = 0;
        return;
      }
      this.blocks.push(event.data);
      this.queued += event.data.length;
      this.asked = false;
    };
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    for (let i = 0; i < out.length; ++i) {
      while (this.blocks.length && this.at >= this.blocks[0].length) {
        this.blocks.shift();
        this.at = 0;
      }
      if (!this.blocks.length) {
        out.fill(0, i);
        break;
      }
      out[i] = this.blocks[0][this.at++];
      --this.queued;
    }
    if (!this.asked && this.queued < WantedAhead) {
      this.asked = true;
      this.port.postMessage(0);
    }
    return true;
  }
}

registerProcessor('quarnex-speaker', QuarnexSpeaker);
